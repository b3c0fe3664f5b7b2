// The property sheet's General page: where the events come from, the manual
// events list, the month and day names, the column headers and the full-width flag.
#pragma once

#include "core/Settings.h"
#include "core/XmlDocument.h"
#include "platform/ComboBox_win.h"
#include "platform/DataExchange_win.h"
#include "platform/PropertySheet_win.h"
#include "platform/String.h"
#include "ui/EventListCtrl_win.h"
#include "ui/HelpFile_win.h"

class CGeneralPage : public CManualPropertyPage {
public:
    explicit CGeneralPage(CSettings& settings);

    // The sheet's copy of the settings: the page edits the data source, the events and the
    // calendar texts in it; the sheet writes it back after OK. A control the author leaves
    // alone leaves its setting exactly as it was, also one the control cannot show.
    CSettings& m_settings;
    CXmlDocument* m_pSiteStructure = nullptr;  // not owned; handed to the event editor

    // The rows are the records of m_settings.m_events, edited in place.
    CEventListCtrl m_listEvents;
    CComboBox m_comboTables;

    // Shows, hides and relabels the data source controls for the data source kind; lists
    // the tables for the Access kind, the stored table's entry taken as the setting when
    // bTakeTable (the author chose the kind or a file), only shown when not (the page opens).
    void UpdateSourceControls(bool bTakeTable);
    // Lists the tables of the data file into m_comboTables and selects the stored one, whose
    // name becomes the selected entry's when bTakeTable.
    void FillTableCombo(bool bTakeTable);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSelchangeDataSource();
    void OnSelchangeTable();
    void OnBrowse();
    void OnAddEvent();
    void OnEditEvent();
    void OnDeleteEvent();
    void OnMoveUp();
    void OnMoveDown();
    void OnDblclkEventList(NMHDR* pHdr, LRESULT* pResult);
    DECLARE_MESSAGE_TABLE()

private:
    // What the page's boxes and lists showed, so that a save writes only what the author changed.
    CShownValues m_shown;
};
