/*
 * Adds thumbnails to the picture columns of a table view for as long as the object lives. The
 * constructor installs a delegate and taller rows, and the destructor takes both back. The
 * delegate paints what the loader already holds; after each drawing of the view, the rows on
 * screen are turned into wishes, and a wished picture that arrives repaints the view. wishesFor()
 * keeps no state and serves the gallery as well, with another height.
 */
#include "GridPictures.h"

#include "GridTableView.h"
#include "PictureLoader.h"
#include "PicturePainting.h"
#include "ResultTable.h"
#include "RowProjection.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

constexpr int CellPadding = 2;
constexpr int TextGap = 4;

} // namespace

// A picture column's cell: the thumbnail at its left, the link's text beside it as before.
class ThumbnailDelegate : public QStyledItemDelegate
{
public:
    ThumbnailDelegate(PictureLoader &loader, QObject *parent) : QStyledItemDelegate(parent), m_loader(loader)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString url = index.data(Qt::DisplayRole).toString();
        // A cell without a link has no picture and is painted like any other cell.
        if (url.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // The background is drawn over the whole cell first, since the base class later paints
        // only the part right of the picture and would leave the selection colour missing behind
        // it.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
        const QRect box = pictureBox(option.rect);
        const LoadedPicture *picture = m_loader.loaded(url, GridPictures::ThumbnailHeight);
        PicturePainting::paint(*painter, box, picture, option.palette, false);
        // The text starts after the picture's real width, not after the box, so a narrow picture
        // leaves no wide gap.
        item.rect.setLeft(PicturePainting::pictureRect(box, picture, false).right() + TextGap);
        QStyledItemDelegate::paint(painter, item, index);
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const QString reason =
            PicturePainting::reason(m_loader.loaded(index.data().toString(), GridPictures::ThumbnailHeight));
        if (reason.isEmpty())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(), reason, view);
        return true;
    }

private:
    static QRect pictureBox(const QRect &cell)
    {
        // Half the cell at most, so that the link keeps room.
        const QRect inner = cell.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding);
        // A cell 200 wide has 196 inside the padding, so the picture gets at most 98. The height
        // limit keeps the thumbnail at its size even where a row has been made taller.
        return QRect(inner.topLeft(),
                     QSize(std::min(inner.width() / 2, inner.height() * PictureLimits::MaxAspect),
                           std::min(inner.height(), GridPictures::ThumbnailHeight)));
    }

    PictureLoader &m_loader;
};

GridPictures::GridPictures(QTableView &view, RowProjection &rows, PictureLoader &loader, QObject *parent)
    : QObject(parent), m_view(view), m_rows(rows), m_loader(loader),
      m_delegate(new ThumbnailDelegate(loader, this)),
      m_rowHeightBefore(view.verticalHeader()->defaultSectionSize())
{
    for (int column = 0; column < rows.table().columnCount(); ++column) {
        if (rows.table().column(column).isPicture) {
            m_columns.append(column);
            m_view.setItemDelegateForColumn(column, m_delegate);
        }
    }
    // Room for a thumbnail and the padding above and below it. The former height was read in the
    // initializer list, before this line changes it.
    m_view.verticalHeader()->setDefaultSectionSize(ThumbnailHeight + 2 * CellPadding);
    // The drawn signal is what starts the wishing, and only a GridTableView has it; in another
    // kind of view the delegate shows just what the loader already holds.
    if (auto *grid = qobject_cast<GridTableView *>(&m_view))
        connect(grid, &GridTableView::drawn, this, &GridPictures::wishForRowsOnScreen);
    connect(&m_loader, &PictureLoader::pictureLoaded, this, &GridPictures::pictureLoaded);
    m_view.viewport()->update();
}

GridPictures::~GridPictures()
{
    // The view must still exist here. It lets go of the delegate before the delegate dies as this
    // object's child.
    for (int column : std::as_const(m_columns))
        m_view.setItemDelegateForColumn(column, nullptr);
    m_view.verticalHeader()->setDefaultSectionSize(m_rowHeightBefore);
    m_view.viewport()->update();
}

QList<PictureWish> GridPictures::wishesFor(const RowProjection &rows, int first, int last, int height)
{
    QList<PictureWish> wishes;
    // An empty table gives -1 for its first row, and so no wishes.
    if (first < 0 || last < first)
        return wishes;
    const ResultTable &table = rows.table();
    QList<int> columns;
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.column(column).isPicture)
            columns.append(column);
    }
    // Reaches one screenful past the last row, so that scrolling down finds pictures ready: rows
    // 10 to 29 on screen give 29 + 20 = 49, cut at the table's last row. The rows on screen come
    // first in the list.
    const int end = std::min(rows.rowCount() - 1, last + (last - first + 1));
    for (int row = first; row <= end; ++row) {
        const int record = rows.recordAt(row);
        // Group rows have no record and no pictures, but they count towards the range.
        if (record < 0)
            continue;
        for (int column : std::as_const(columns)) {
            QString url = table.cellText(record, column);
            if (!url.isEmpty())
                wishes.append(PictureWish{std::move(url), height});
        }
    }
    return wishes;
}

void GridPictures::wishForRowsOnScreen()
{
    const int first = m_view.rowAt(0);
    int last = m_view.rowAt(m_view.viewport()->height() - 1);
    // No row at the lower edge means that the rows end above it, so the last row is on screen.
    if (last < 0)
        last = m_rows.rowCount() - 1;
    const QList<PictureWish> wishes = wishesFor(m_rows, first, last, ThumbnailHeight);
    // Asked again after every repaint: another view may have wished for its own pictures since.
    m_wished.clear();
    for (const PictureWish &wish : wishes)
        m_wished.insert(wish.url);
    m_loader.wish(wishes);
}

void GridPictures::pictureLoaded(const LoadedPicture &picture)
{
    // Pictures of another height or of rows no longer near the screen are ignored. The repaint
    // makes the view wish again, which keeps the list current.
    if (picture.wish.height == ThumbnailHeight && m_wished.contains(picture.wish.url))
        m_view.viewport()->update();
}
