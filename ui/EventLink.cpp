#include "ui/EventLink.h"

#include "ui/PageTree.h"

const char16_t kUrlPreset[] = u"http://";
const char16_t kUrlLabel[] = u"&URL:";
const char16_t kPageLabel[] = u"&Page:";

const char16_t* LinkLabel(ELinkMode eMode) { return eMode == ELinkMode::Page ? kPageLabel : kUrlLabel; }

bool IsProjectPageUrl(const CString& strUrl) { return strUrl.Find(u"./") >= 0; }

CString PageNameFromUrl(const CString& strUrl)
{
    CString strName = strUrl.Mid(strUrl.ReverseFind(u'/') + 1);
    int nDot = strName.ReverseFind(u'.');
    return nDot >= 0 ? strName.Left(nDot) : strName;
}

CLinkOpening ClassifyLink(const CString& strUrl, CXmlDocument* pSite)
{
    CLinkOpening opening;
    if (strUrl.IsEmpty()) return opening;
    opening.bHasAddress = true;
    opening.eMode = ELinkMode::External;
    opening.nLinkKind = LINK_KIND_EXTERNAL;
    if (strUrl.Find(u':') >= 0 || !IsProjectPageUrl(strUrl)) return opening;
    CString strPage = PageNameFromUrl(strUrl);
    // An empty name would match an element without a "name" attribute: no page.
    if (pSite && !strPage.IsEmpty() && pSite->FindElementByName(strPage, nullptr)) {
        opening.eMode = ELinkMode::Page;
        opening.nLinkKind = LINK_KIND_PAGE;
        opening.strPage = strPage;
    }
    return opening;
}

CLinkChange ApplyLinkKindToFields(int nKind, CString& strUrl, CString& strPage)
{
    CLinkChange change;
    if (nKind == LINK_KIND_EXTERNAL) {
        if (!IsProjectPageUrl(strUrl)) strUrl = kUrlPreset;
        change.bSetsMode = true;
        change.eMode = ELinkMode::External;
        change.eFocus = ELinkFocus::UrlEdit;
    } else if (nKind == LINK_KIND_PAGE) {
        strUrl.Empty();
        strPage = kChoosePagePlaceholder;
        change.bSetsMode = true;
        change.eMode = ELinkMode::Page;
        change.eFocus = ELinkFocus::SelectButton;
    }
    return change;
}

void TakeChosenPage(const CXmlElement* pElement, CString& strUrl, CString& strPage, int& nLinkKind)
{
    if (pElement) {
        strPage = pElement->GetAttribute(u"name");
        strUrl = pElement->GetAttribute(u"url");
    }
    nLinkKind = LINK_KIND_PAGE;
}
