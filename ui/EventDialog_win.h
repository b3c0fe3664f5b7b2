// The event editor: one event of the manual list, with its link to an
// external web address or to a page of the project.
#pragma once

#include "core/XmlDocument.h"
#include "platform/Dialog_win.h"
#include "ui/EventLink.h"
#include "ui/GeneralPageEvents.h"
#include "ui/controls/ColorPicker_win.h"
#include "ui/controls/HistoryCombo_win.h"

class CEventDialog : public CDialog {
public:
    // No explicit owner: the active window (the property sheet) owns it.
    explicit CEventDialog(HWND hParent = nullptr);

    // Set by the caller before the dialog runs and read after IDOK.
    COLORREF m_crColor = 0;                    // 0x00BBGGRR, carried through unchanged
    CXmlDocument* m_pSiteStructure = nullptr;  // the object's site tree, not owned; may be null
    CString m_strStartDate;
    CString m_strStartTime;
    CString m_strEndDate;                      // carried through unchanged
    CString m_strEndTime;
    CString m_strTitle;
    CString m_strUrl;                          // the event's address; empty for no link
    // Derived from m_strUrl by the dialog; callers leave them alone.
    int m_nLinkKind = LINK_KIND_PAGE;          // 0 external web address, 1 page in this project
    CString m_strPage;                         // the page name shown

    CColorPicker m_pickerColor;  // control 147, never shown
    CHistoryCombo m_comboUrl;    // control 5033, the addresses of earlier events

    // The event's fields into the members above before the dialog runs, and out of them after IDOK.
    void SetFields(const CEventFields& fields);
    CEventFields GetFields() const;

    // Presents the existing address: external, or the page it names (m_strPage).
    void ShowLinkForUrl();
    // Turns the dialog to the link kind, changing m_strUrl, m_strPage and the
    // controls; any other kind only moves the focus to the URL box.
    void ApplyLinkKind(int nKind);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Adds the URL to the history first, then saves the fields and ends with IDOK.
    void OnOK() override;

    void OnSelchangeLinkKind();
    void OnSelectPage();
    DECLARE_MESSAGE_TABLE()

private:
    // Shows the controls of one link mode and labels the shared place.
    void ShowLinkMode(ELinkMode eMode);
    void FocusUrlEdit();

    // What the boxes showed: a field whose box the author left alone comes back exactly as
    // it was given, also one the box cannot show (a NUL, a line break).
    CShownValues m_shown;
};
