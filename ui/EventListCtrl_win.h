// The General page's events list: a virtual report list (LVS_OWNERDATA) whose rows are the
// event records of the sheet's settings, each cell read from its record when the list draws
// it, so that a list of a million events opens as fast as one of ten. It is the IEventList the
// page's rules work on; the End Date and Color columns stay at width 0.
#pragma once

#include "platform/ListCtrl_win.h"
#include "platform/StringArray.h"
#include "ui/GeneralPageEvents.h"

class CEventListCtrl : public CListCtrl, public IEventList {
public:
    // The list's seven columns, full-row selection and one row for every record of rRecords,
    // which it shows and edits from then on (not owned: the sheet's copy of the settings);
    // the columns fitted as FitColumns fits them.
    void Show(CStringArray& rRecords);

    // Sizes every shown column to the larger of its widest cell, its header and 10 pixels, the
    // last one also to the room the others leave; End Date and Color stay at 0. The cells
    // measured are those of the first kFitFirstRows rows, of kFitSpreadRows rows spread evenly
    // over the others, of the rows in view and of nAlsoRow (a row just added or edited; -1 for
    // none): a bounded number whatever the list holds.
    void FitColumns(int nAlsoRow = -1);
    static constexpr int kFitFirstRows = 500;
    static constexpr int kFitSpreadRows = 500;

    int GetRowCount() const override;
    CString GetRecord(int nIndex) const override;
    void InsertRecord(int nIndex, const CString& strRecord) override;
    void SetRecord(int nIndex, const CString& strRecord) override;
    void DeleteRow(int nIndex) override;
    void SwapRows(int nFirst, int nSecond) override;
    int GetSelectedRow() const override;
    void SelectRow(int nIndex) override;

protected:
    // The list's own notifications: the text of the cells it draws, its type-ahead search.
    bool OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The header's notifications: the hidden columns are never dragged or fitted open, and a
    // double click on a divider fits the columns as FitColumns does (the list view's own fit
    // would measure every row).
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Ctrl+Plus, the list view's key for fitting every column, fits them as FitColumns does.
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    // Tells the list view the number of rows, keeping its scroll position.
    void UpdateRowCount();
    // The widest cell of column nColumn among the rows measured, in the list's font, with the
    // list view's cell margins.
    int WidestCell(int nColumn, int nAlsoRow) const;

    CStringArray* m_pRecords = nullptr;
};
