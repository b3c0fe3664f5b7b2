// Drawing an object's design-time preview into a picture, as the editor does.
#pragma once

#include <string>

#include "host/BmpFile.h"

class CTessaroExtension;

// Paints a picture of the given size white, lets the object draw itself into
// the whole of it and reads the pixels back. False, with a message, when the
// build has no device context or the bitmap cannot be made.
bool DrawPreview(CTessaroExtension& object, int nWidth, int nHeight, CPicture& rPicture, std::string& rError);
