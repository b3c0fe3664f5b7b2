// ordalen-host page: generates a complete page holding the module's object.
#include <cstdio>
#include <memory>

#include "core/Extension.h"
#include "host/Commands.h"
#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"
#include "host/PageWriter.h"
#include "host/SiteText.h"

const char kPageHelp[] =
    "usage: ordalen-host page --out DIR [--id ID] [--site FILE]\n"
    "Creates a new object, asks it for its body markup, style sheet and head script,\n"
    "puts the element id in place of $ID$ and writes DIR/index.html (UTF-8, HTML5).\n"
    "  --out DIR   folder to write the page into; made when missing\n"
    "  --id ID     element id of the object (default ordalen1): a letter, then\n"
    "              letters, digits, '-' or '_'\n"
    "  --site FILE the site structure text handed to the object first (UTF-8,\n"
    "              or UTF-16 with a byte order mark); see 'ordalen-host site'\n";

namespace {

struct CPageOptions {
    std::string m_strOut;
    std::string m_strId = "ordalen1";
    std::string m_strSite;
};

int ParsePageOptions(const std::vector<std::string>& args, CPageOptions& o)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--out" || a == "--id" || a == "--site") && i + 1 >= args.size()) {
            std::fprintf(stderr, "ordalen-host page: %s needs a value\n", a.c_str());
            return EXIT_USAGE;
        }
        if (a == "--out") o.m_strOut = args[++i];
        else if (a == "--id") o.m_strId = args[++i];
        else if (a == "--site") o.m_strSite = args[++i];
        else {
            std::fprintf(stderr, "ordalen-host page: unknown option '%s' (see --help)\n", a.c_str());
            return EXIT_USAGE;
        }
    }
    if (o.m_strOut.empty()) {
        std::fputs("ordalen-host page: --out DIR is required (see --help)\n", stderr);
        return EXIT_USAGE;
    }
    if (!IsValidElementId(o.m_strId)) {
        std::fprintf(stderr,
                     "ordalen-host page: '%s' is not a valid element id: it must start with a letter and hold only "
                     "letters, digits, '-' and '_'\n",
                     o.m_strId.c_str());
        return EXIT_USAGE;
    }
    return EXIT_DONE;
}

}  // namespace

int RunPage(CModuleLoader& module, const std::vector<std::string>& args)
{
    if (WantsHelp(args)) { std::fputs(kPageHelp, stdout); return EXIT_DONE; }
    CPageOptions options;
    if (int rc = ParsePageOptions(args, options)) return rc;

    auto deleter = [&module](CTessaroExtension* p) { module.m_pfnDeleteExtensionObject(p); };
    std::unique_ptr<CTessaroExtension, decltype(deleter)> pObject(module.m_pfnCreateExtensionObject(), deleter);
    if (!pObject) {
        std::fputs("ordalen-host page: the module could not create an object\n", stderr);
        return EXIT_FAILED;
    }
    if (!options.m_strSite.empty()) {
        std::string strBytes;
        if (!ReadWholeFile(options.m_strSite, strBytes)) {
            std::fprintf(stderr, "ordalen-host page: cannot read '%s'\n", options.m_strSite.c_str());
            return EXIT_FAILED;
        }
        pObject->SetSiteStructure(DecodeTextFile(strBytes));
    }
    CPageObject page;
    page.m_strId = CString::FromUtf8(options.m_strId);
    page.m_strBody = pObject->GetHtml(nullptr);
    page.m_strCss = pObject->GetCSS();
    page.m_strHead = pObject->GetHeaderHtml();

    if (!MakeDirectories(options.m_strOut)) {
        std::fprintf(stderr, "ordalen-host page: cannot create the folder '%s'\n", options.m_strOut.c_str());
        return EXIT_FAILED;
    }
    std::string strPath = options.m_strOut;
    if (strPath.back() != '/' && strPath.back() != '\\') strPath += PathSeparator();
    strPath += "index.html";
    if (!WriteWholeFile(strPath, ComposePage({page}))) {
        std::fprintf(stderr, "ordalen-host page: cannot write '%s'\n", strPath.c_str());
        return EXIT_FAILED;
    }
    std::printf("%s\n", strPath.c_str());
    return EXIT_DONE;
}
