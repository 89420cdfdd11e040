// List views as toolkit tables whose rows are painted in the colours the
// parent (or the control's own class) chooses.
#include "platform/list_ctrl.h"

#include "gdi_internal.h"
#include "widget_port.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <map>
#include <vector>

namespace {

// The classic selection colours.
const QColor kSelectionBk(10, 36, 106);
const QColor kSelectionText(255, 255, 255);
// The row's text as given, byte for byte.
constexpr int kBytesRole = Qt::UserRole;

// Decodes the bytes as UTF-8 and falls back to Latin-1 when any replacement character appears. For
// example, a lone byte 0xE9 is not valid UTF-8, so it shows as é. A text that really holds U+FFFD
// also falls back to Latin-1.
QString Shown(const QByteArray& bytes)
{
    const QString utf8 = QString::fromUtf8(bytes);
    return utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : utf8;
}

// RowDelegate keeps a pointer to the list, and the list creates the delegate, so each must be
// named before the other is defined.
class ListViewControl;

// Paints every cell itself from the list's colours and its per-column formats, instead of the
// item's display data.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ListViewControl* list);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ListViewControl* m_list;
};

// Cells hold their text as raw bytes under kBytesRole. Column formats and colours live here for
// the delegate to read while painting.
class ListViewControl : public PortWidget<QTableWidget> {
public:
    ListViewControl(HWND hwnd, QWidget* parent) : PortWidget<QTableWidget>(hwnd, parent)
    {
        // The list is the delegate's QObject parent, so the list owns it.
        setItemDelegate(new RowDelegate(this));
        verticalHeader()->hide();
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setStretchLastSection(false);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        // The selection mode is read from the window style only here, at construction.
        setSelectionMode((hwnd->style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                       : QAbstractItemView::ExtendedSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setWordWrap(false);
        setShowGrid(false);
        setGridStyle(Qt::SolidLine);
        setFrameShape((hwnd->style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
        setFocusPolicy(Qt::StrongFocus);
        // Columns come only from InsertColumn.
        setColumnCount(0);
        ApplyPalette();
    }

    // bk fills the area without rows. textBk and text are each row's starting colours, which the
    // parent may change row by row during a paint.
    COLORREF bk = RGB(255, 255, 255);
    COLORREF textBk = RGB(255, 255, 255);
    COLORREF text = RGB(0, 0, 0);
    // Only LVS_EX_GRIDLINES changes drawing here.
    DWORD exStyle = 0;
    // The entry for column 0 is never read, since the first column always paints left-aligned.
    std::map<int, int> formats;  // column -> LVCFMT_...

    // Runs after every colour or extended-style change. Rows are the font height plus 4: a
    // 13-pixel font gives 17-pixel rows.
    void ApplyPalette()
    {
        QPalette p = palette();
        p.setColor(QPalette::Base, ToQColor(bk));
        setPalette(p);
        setShowGrid((exStyle & LVS_EX_GRIDLINES) != 0);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        viewport()->update();
    }

    struct RowColours {
        COLORREF text;
        COLORREF textBk;
    };

    // The colours of a row in the paint under way, asked of the parent once.
    RowColours ColoursOf(int row)
    {
        // The delegate paints each cell, but the parent is asked once per row per paint. For
        // example, three columns still give one notification per row. The cache is emptied at each
        // paintEvent.
        auto it = m_paintColours.find(row);
        if (it != m_paintColours.end())
            return it->second;
        RowColours c{text, textBk};
        HWND hwnd = portHwnd();
        // Only when the parent answered CDRF_NOTIFYITEMDRAW to this paint's prepaint.
        if (m_notifyItems && hwnd) {
            NMLVCUSTOMDRAW cd;
            Fill(cd.nmcd, hwnd, CDDS_ITEMPREPAINT);
            cd.nmcd.dwItemSpec = static_cast<uintptr_t>(row);
            const QRect r = visualRect(model()->index(row, 0));
            // QRect::bottom() is inclusive (top + height - 1), so adding 1 makes rc.bottom
            // exclusive. rc spans the whole viewport width.
            cd.nmcd.rc = RECT{0, r.top(), viewport()->width(), r.bottom() + 1};
            // This reflects the selection even when the list does not show it.
            cd.nmcd.uItemState = IsSelected(row) ? 0x0001 : 0;
            cd.clrText = c.text;
            cd.clrTextBk = c.textBk;
            // The parent may rewrite clrText and clrTextBk in the record. Those are what the row
            // then paints with; the return value is ignored.
            Notify(hwnd, &cd.nmcd.hdr);
            c = RowColours{cd.clrText, cd.clrTextBk};
        }
        return m_paintColours[row] = c;
    }

    // A list without a selection model has no selected rows.
    bool IsSelected(int row) const { return selectionModel() && selectionModel()->isRowSelected(row, QModelIndex()); }
    // Selected rows show while the list has the focus, or always with LVS_SHOWSELALWAYS.
    bool ShowsSelection() const
    {
        HWND hwnd = portHwnd();
        return hasFocus() || (hwnd && (hwnd->style & LVS_SHOWSELALWAYS));
    }

protected:
    // This must run before the base paint, because the delegate calls ColoursOf during it.
    // Resetting m_notifyItems means each paint follows only the parent's latest prepaint answer.
    void paintEvent(QPaintEvent* e) override
    {
        m_paintColours.clear();
        m_notifyItems = false;
        if (HWND hwnd = portHwnd()) {
            NMCUSTOMDRAW cd;
            Fill(cd, hwnd, CDDS_PREPAINT);
            cd.rc = RECT{0, 0, viewport()->width(), viewport()->height()};
            m_notifyItems = (Notify(hwnd, &cd.hdr) & CDRF_NOTIFYITEMDRAW) != 0;
        }
        QTableWidget::paintEvent(e);
    }

    // The base handler runs first, so the selection has already changed when the parent hears
    // NM_CLICK.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QTableWidget::mouseReleaseEvent(e);
        HWND hwnd = portHwnd();
        if (!hwnd || e->button() != Qt::LeftButton)
            return;
        const QPoint p = e->position().toPoint();
        NMITEMACTIVATE click;
        click.hdr = NMHDR{hwnd, hwnd->id, NM_CLICK};
        // rowAt gives -1 below the last row. A point right of every column clamps to column 0.
        click.iItem = rowAt(p.y());
        click.iSubItem = std::max(columnAt(p.x()), 0);
        click.ptAction = POINT{p.x(), p.y()};
        Notify(hwnd, &click.hdr);
    }

    // Repaints on focus changes, because whether selected rows look selected depends on focus
    // (ShowsSelection).
    void focusInEvent(QFocusEvent* e) override
    {
        QTableWidget::focusInEvent(e);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QTableWidget::focusOutEvent(e);
        viewport()->update();
    }

private:
    // Only the header and stage are filled here; each caller sets the rest.
    static void Fill(NMCUSTOMDRAW& cd, HWND hwnd, DWORD stage)
    {
        cd.hdr = NMHDR{hwnd, hwnd->id, NM_CUSTOMDRAW};
        cd.dwDrawStage = stage;
    }
    // WM_NOTIFY to the parent (reflected to the control's own class first).
    static LRESULT Notify(HWND hwnd, NMHDR* header)
    {
        if (!IsLiveWindow(hwnd->parent))
            return 0;
        return hwnd->parent->wnd->SendMessage(WM_NOTIFY, hwnd->id, reinterpret_cast<LPARAM>(header));
    }

    std::map<int, RowColours> m_paintColours;
    bool m_notifyItems = false;
};

RowDelegate::RowDelegate(ListViewControl* list) : QStyledItemDelegate(list), m_list(list) {}

// Selected rows paint in the classic colours only while the selection shows; otherwise in the
// row's own background and text colours.
void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ListViewControl::RowColours colours = m_list->ColoursOf(index.row());
    const bool selected = m_list->IsSelected(index.row()) && m_list->ShowsSelection();
    painter->fillRect(option.rect, selected ? kSelectionBk : ToQColor(colours.textBk));
    // map::operator[] adds a LVCFMT_LEFT entry for a column with no format.
    const int format = index.column() == 0 ? LVCFMT_LEFT : m_list->formats[index.column()];
    const Qt::Alignment align = Qt::AlignVCenter | (format == LVCFMT_CENTER  ? Qt::AlignHCenter
                                                    : format == LVCFMT_RIGHT ? Qt::AlignRight
                                                                             : Qt::AlignLeft);
    // The text is inset 4 pixels on each side and ends in an ellipsis when it does not fit.
    const QRect area = option.rect.adjusted(4, 0, -4, 0);
    const QString text = Shown(index.data(kBytesRole).toByteArray());
    painter->setFont(option.font);
    painter->setPen(selected ? kSelectionText : ToQColor(colours.text));
    painter->drawText(area, int(align), option.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
}

// Null for a dead window or one whose widget is not a list view. Every CListCtrl method then
// returns its failure value.
ListViewControl* ListOf(HWND hwnd)
{
    return IsLiveWindow(hwnd) ? dynamic_cast<ListViewControl*>(hwnd->widget) : nullptr;
}

// The member pointer picks which of the three colours is set.
BOOL SetListColour(HWND hwnd, COLORREF ListViewControl::*colour, COLORREF value)
{
    ListViewControl* list = ListOf(hwnd);
    if (!list)
        return FALSE;
    list->*colour = value;
    list->ApplyPalette();
    return TRUE;
}

// A null text is stored as empty. The bytes are kept as given, so GetItemText returns them
// unchanged.
QTableWidgetItem* MakeItem(const char* text)
{
    auto* item = new QTableWidgetItem;
    item->setData(kBytesRole, QByteArray(text ? text : ""));
    return item;
}

}  // namespace

void RegisterListViewControl()
{
    RegisterControlClass("SysListView32", [](HWND hwnd, QWidget* parent) { return new ListViewControl(hwnd, parent); });
}

// Returns the previous extended style.
DWORD CListCtrl::SetExtendedStyle(DWORD exStyle)
{
    ListViewControl* list = ListOf(m_hWnd);
    if (!list)
        return 0;
    const DWORD old = list->exStyle;
    list->exStyle = exStyle;
    list->ApplyPalette();
    return old;
}

BOOL CListCtrl::SetBkColor(COLORREF color) { return SetListColour(m_hWnd, &ListViewControl::bk, color); }
BOOL CListCtrl::SetTextBkColor(COLORREF color) { return SetListColour(m_hWnd, &ListViewControl::textBk, color); }
BOOL CListCtrl::SetTextColor(COLORREF color) { return SetListColour(m_hWnd, &ListViewControl::text, color); }

int CListCtrl::InsertColumn(int column, const char* heading, int format, int width)
{
    ListViewControl* list = ListOf(m_hWnd);
    if (!list || column < 0)
        return -1;
    // A column past the end is appended.
    const int at = std::min(column, list->columnCount());
    list->insertColumn(at);
    // Formats of columns at or after the insert point move one right. For example, {1: RIGHT, 2:
    // CENTER} with a CENTER column inserted at 1 becomes {1: CENTER, 2: RIGHT, 3: CENTER}.
    std::map<int, int> shifted;
    for (const auto& [c, f] : list->formats)
        shifted[c >= at ? c + 1 : c] = f;
    shifted[at] = format;
    list->formats = shifted;
    // Headings are read as Latin-1, while cells try UTF-8 first.
    auto* header = new QTableWidgetItem(QString::fromLatin1(heading ? heading : ""));
    header->setTextAlignment(at == 0 || format == LVCFMT_LEFT ? Qt::AlignLeft | Qt::AlignVCenter
                             : format == LVCFMT_CENTER        ? Qt::AlignCenter
                                                              : Qt::AlignRight | Qt::AlignVCenter);
    list->setHorizontalHeaderItem(at, header);
    // A negative width keeps the table's default.
    if (width >= 0)
        list->setColumnWidth(at, width);
    // Existing rows get an empty cell in the new column.
    for (int row = 0; row < list->rowCount(); ++row)
        list->setItem(row, at, MakeItem(""));
    return at;
}

int CListCtrl::InsertItem(int item, const char* text)
{
    ListViewControl* list = ListOf(m_hWnd);
    if (!list || item < 0)
        return -1;
    // A row past the end is appended. The text goes to column 0, and every other column gets an
    // empty cell.
    const int at = std::min(item, list->rowCount());
    list->insertRow(at);
    for (int column = 0; column < std::max(list->columnCount(), 1); ++column)
        list->setItem(at, column, MakeItem(column == 0 ? text : ""));
    return at;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const char* text)
{
    ListViewControl* list = ListOf(m_hWnd);
    if (!list || item < 0 || item >= list->rowCount() || subItem < 0 || subItem >= list->columnCount())
        return FALSE;
    // The whole cell is replaced with a new item holding the bytes.
    list->setItem(item, subItem, MakeItem(text));
    return TRUE;
}

std::string CListCtrl::GetItemText(int item, int subItem) const
{
    ListViewControl* list = ListOf(m_hWnd);
    // An out-of-range row or column has no item, so the result is empty.
    QTableWidgetItem* cell = list ? list->item(item, subItem) : nullptr;
    return cell ? cell->data(kBytesRole).toByteArray().toStdString() : std::string();
}

BOOL CListCtrl::DeleteItem(int item)
{
    ListViewControl* list = ListOf(m_hWnd);
    if (!list || item < 0 || item >= list->rowCount())
        return FALSE;
    // The other rows keep their selection; the view would select a
    // neighbour of a selected row that goes.
    std::vector<int> selected;
    for (int row = 0; row < list->rowCount(); ++row)
        if (row != item && list->IsSelected(row))
            selected.push_back(row < item ? row : row - 1);
    list->removeRow(item);
    QItemSelectionModel* selection = list->selectionModel();
    selection->clearSelection();
    for (const int row : selected)
        selection->select(list->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    ListViewControl* list = ListOf(m_hWnd);
    if (!list)
        return FALSE;
    // The columns and their formats stay.
    list->setRowCount(0);
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    ListViewControl* list = ListOf(m_hWnd);
    return list ? list->rowCount() : 0;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    ListViewControl* list = ListOf(m_hWnd);
    if (!list || item < 0 || item >= list->rowCount())
        return 0;
    UINT state = 0;
    if (list->IsSelected(item))
        state |= LVIS_SELECTED;
    // The focused row is the table's current row.
    if (list->currentRow() == item)
        state |= LVIS_FOCUSED;
    return state & mask;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    ListViewControl* list = ListOf(m_hWnd);
    if (!list || item < 0 || item >= list->rowCount())
        return FALSE;
    QItemSelectionModel* selection = list->selectionModel();
    const QModelIndex index = list->model()->index(item, 0);
    if (mask & LVIS_SELECTED) {
        // In single-selection mode, selecting a row clears any other selection.
        const bool single = list->selectionMode() == QAbstractItemView::SingleSelection;
        const auto flags = (state & LVIS_SELECTED)
                               ? (single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select)
                               : QItemSelectionModel::Deselect;
        selection->select(index, flags | QItemSelectionModel::Rows);
    }
    // Focus is only ever set here. A mask naming LVIS_FOCUSED without that bit in the state leaves
    // the current row as it is.
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    list->viewport()->update();
    return TRUE;
}

BOOL CListCtrl::Update(int item)
{
    ListViewControl* list = ListOf(m_hWnd);
    if (!list || item < 0 || item >= list->rowCount())
        return FALSE;
    // Repaints a full-width strip at the row's top, as tall as its first cell.
    const QRect first = list->visualRect(list->model()->index(item, 0));
    list->viewport()->update(QRect(0, first.top(), list->viewport()->width(), first.height()));
    return TRUE;
}
