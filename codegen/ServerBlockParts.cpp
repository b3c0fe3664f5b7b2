#include "codegen/ServerBlockParts.h"

#include "codegen/CalendarFeedLines.h"
#include "codegen/ScriptEscaping.h"

const std::u16string_view kEventJsonFlags = u"JSON_UNESCAPED_SLASHES | JSON_HEX_TAG | JSON_INVALID_UTF8_SUBSTITUTE";

const std::u16string_view kLongestRecord = u"1048576";

void AppendPhpLines(CString& s, std::u16string_view svLines)
{
    for (size_t nStart = 0; nStart < svLines.size();) {
        size_t nEnd = svLines.find(u'\n', nStart);
        if (nEnd == std::u16string_view::npos) nEnd = svLines.size();
        s += svLines.substr(nStart, nEnd - nStart);
        s += u"\r\n";
        nStart = nEnd + 1;
    }
}

void AppendOpenDataAddress(CString& s, const CString& strAddress)
{
    s += u"   $events_path = '" + PhpSingleQuotedContent(strAddress) + u"';\r\n";
    AppendPhpLines(s, uR"php(   $events_handle = FALSE;
   if ($events_path !== '' && strpos($events_path, "\0") === FALSE)
   {
      if (stripos($events_path, 'http://') === 0 || stripos($events_path, 'https://') === 0)
      {
         $events_context = stream_context_create(array('http' => array('timeout' => 10)));
         $events_handle = @fopen($events_path, 'r', FALSE, $events_context);
      }
      else
      {
         $events_real = @realpath($events_path);
         if (is_string($events_real) && @is_file($events_real))
         {
            $events_handle = @fopen($events_real, 'rn');
            $events_stat = $events_handle !== FALSE ? @fstat($events_handle) : FALSE;
            if ($events_handle !== FALSE && (!is_array($events_stat) || ($events_stat['mode'] & 0170000) !== 0100000))
            {
               fclose($events_handle);
               $events_handle = FALSE;
            }
         }
      }
   }
)php");
}

void AppendListOpening(CString& s, EBlockOutput eOutput)
{
    if (eOutput != EBlockOutput::Calendar) s += u"   echo '   var events = [';\r\n";
    s += u"   $events_comma = '';\r\n";
}

void AppendPrintElement(CString& s, const char16_t* pszIndent, const CString& strValue, EBlockOutput eOutput)
{
    const CString strIndent(pszIndent);
    if (eOutput == EBlockOutput::Calendar) {
        s += strIndent + u"ordalen_ics_event(" + strValue + u", $ics_zone);\r\n";
        return;
    }
    if (eOutput == EBlockOutput::ScriptListAndData)
        s += strIndent + u"ordalen_ld_event($events_ld, " + strValue + u", $ld_zone);\r\n";
    s += strIndent + u"$events_json = json_encode(" + strValue + u", ";
    s += kEventJsonFlags;
    s += u");\r\n";
    s += strIndent + u"if ($events_json !== FALSE)\r\n";
    s += strIndent + u"{\r\n";
    s += strIndent + u"   echo $events_comma, $events_json;\r\n";
    s += strIndent + u"   $events_comma = ',';\r\n";
    s += strIndent + u"}\r\n";
}

void AppendListClosing(CString& s, EBlockOutput eOutput)
{
    if (eOutput != EBlockOutput::Calendar) s += u"   echo \"];\\r\\n\";\r\n";
    s += u"?>\r\n";
}

void AppendCalendarFunctions(CString& s)
{
    s += u"   if (!function_exists('ordalen_ics_event'))\r\n";
    s += u"   {\r\n";
    for (const char* const* ppszLine = kCalendarFeedLines; *ppszLine; ++ppszLine) {
        s += CString::FromUtf8(*ppszLine);
        s += u"\r\n";
    }
    s += u"   }\r\n";
}
