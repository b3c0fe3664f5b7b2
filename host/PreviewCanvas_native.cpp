#include "host/PreviewCanvas.h"

bool DrawPreview(CTessaroExtension&, int, int, CPicture& rPicture, std::string& rError)
{
    rPicture = CPicture();
    rError = "this build has no device context, so the object draws nothing; "
             "the Windows build (ordalen-host.exe) draws the preview";
    return false;
}
