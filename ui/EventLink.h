// The event editor's link rules: how an event's address is presented when
// the editor opens (as an external web address or as a page of the site),
// what a change of the "Link to:" choice does to the address, and what a
// chosen page puts in. No window handle in here; the dialog shows the result.
#pragma once

#include "core/XmlDocument.h"
#include "platform/String.h"

// Items of the "Link to:" combo box, by index: the link kind.
enum { LINK_KIND_EXTERNAL = 0, LINK_KIND_PAGE = 1 };

// Which of the two controls sharing the link group's place the editor shows.
enum class ELinkMode {
    External,  // the URL history combo, label "&URL:"
    Page,      // the read-only page box with "&Select...", label "&Page:"
};

// Where a change of link kind puts the keyboard focus.
enum class ELinkFocus {
    UrlEdit,       // the edit box of the URL combo
    SelectButton,  // the "&Select..." button
};

// The preset address of a new external link.
extern const char16_t kUrlPreset[];
// The label before the shared place, with its mnemonic.
extern const char16_t kUrlLabel[];
extern const char16_t kPageLabel[];

// Label text for the mode: "&URL:" or "&Page:".
const char16_t* LinkLabel(ELinkMode eMode);

// True when the address links to a page of the project: it holds "./".
bool IsProjectPageUrl(const CString& strUrl);

// The page name an address names: the text after its last "/", cut before its
// last "." when it has one ("./about.html" gives "about"); the whole text when
// there is no "/"; empty for an address ending in "/".
CString PageNameFromUrl(const CString& strUrl);

// How the editor opens on an existing address.
struct CLinkOpening {
    // False for an empty address: the editor then applies the page kind
    // (ApplyLinkKindToFields with LINK_KIND_PAGE), which shows the placeholder.
    bool bHasAddress = false;
    ELinkMode eMode = ELinkMode::Page;
    int nLinkKind = LINK_KIND_PAGE;  // the "Link to:" item to select
    CString strPage;                 // page mode: the name the page box shows
};

// Classifies an event's address against the site tree (null: no site):
// - with ":" anywhere (any scheme): external;
// - with "./" and naming a page of the site (by PageNameFromUrl, without
//   regard to case, anywhere in the tree): page mode showing that name;
// - any other address (index.html, an anchor, "./old.html" for a page no
//   longer in the site): external, so that the author sees the address that
//   is stored; it survives OK unchanged.
CLinkOpening ClassifyLink(const CString& strUrl, CXmlDocument* pSite);

// What a change of link kind did.
struct CLinkChange {
    bool bSetsMode = false;  // false for a kind that is neither 0 nor 1: only the focus moves
    ELinkMode eMode = ELinkMode::External;
    ELinkFocus eFocus = ELinkFocus::UrlEdit;
};

// Applies a link kind to the editor's fields:
// - external: an address without "./" becomes "http://" (whatever it held);
//   a project page's address (a page chosen before) stays;
// - page: the address is emptied (no link until a page is chosen) and the
//   page box shows the placeholder "Click 'Select' to choose a page";
// - any other kind changes nothing.
CLinkChange ApplyLinkKindToFields(int nKind, CString& strUrl, CString& strPage);

// A page chosen in the page selection dialog (null: none was): the page box
// shows its "name" attribute and the address becomes its "url" attribute;
// either way the link kind becomes the page kind.
void TakeChosenPage(const CXmlElement* pElement, CString& strUrl, CString& strPage, int& nLinkKind);
