/*
 * Draws the rows of a result grid as picture tiles on the grid's own model and selection model.
 * The delegate paints each tile from the projection and from whatever pictures the loader already
 * holds; painting itself fetches nothing. After each paint the view works out which rows are on
 * screen and wishes for their pictures, and a picture that arrives and is still wished for causes
 * another repaint, which shows it. The grid's projection is held by reference and must outlive the
 * gallery.
 */
#include "GalleryView.h"

#include "GridPictures.h"
#include "PictureLoader.h"
#include "PicturePainting.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// 176 by 202 pixels; the 52 below the picture height take the margins and two lines of text.
constexpr QSize TileSize(176, GalleryView::PictureHeight + 52);
constexpr int TileMargin = 6;

// The first picture column, or column 0 for a table without one, so that the view has a valid
// model column in either case.
int pictureColumn(const ResultTable &table)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.column(column).isPicture)
            return column;
    }
    return 0;
}

} // namespace

// One tile: the picture in its box, then the count and the user, each on a line of its own.
class TileDelegate : public QStyledItemDelegate
{
public:
    TileDelegate(RowProjection &rows, std::function<int()> countColumn, int userColumn, QObject *parent)
        : QStyledItemDelegate(parent), m_rows(rows), m_countColumn(std::move(countColumn)),
          m_userColumn(userColumn)
    {
    }

    void setLoader(PictureLoader *loader) { m_loader = loader; }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return TileSize; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Half the margin on each side, so that neighbouring tiles stand a full margin apart: a
        // cell of 176 by 202 leaves a tile of 170 by 196.
        const QRect tile =
            option.rect.adjusted(TileMargin / 2, TileMargin / 2, -TileMargin / 2, -TileMargin / 2);
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->setBrush(option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->drawRect(tile.adjusted(0, 0, -1, -1));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const int record = m_rows.recordAt(index.row());
        // A negative record marks a group row, which has no picture or cells: its tile carries
        // only the arrow and the group's text. This way out must restore the painter too.
        if (record < 0) {
            const GroupRowInfo info = m_rows.groupRowInfo(index.row());
            painter->drawText(tile.adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap,
                              (info.expanded ? u"\u25BE "_s : u"\u25B8 "_s) +
                                  m_rows.groupRowText(index.row(), Wording::Translated));
            painter->restore();
            return;
        }
        const QRect box(tile.left() + 4, tile.top() + 4, tile.width() - 8, GalleryView::PictureHeight);
        PicturePainting::paint(*painter, box, picture(index), option.palette, true);
        const ResultTable &table = m_rows.table();
        // Asked at each paint and not stored, so the tile follows a change of the count column; a
        // negative answer leaves the line blank.
        const int count = m_countColumn();
        const QString countText = count >= 0 ? table.cellText(record, count) + u' ' +
                                                   WindowTexts::ofColumn(table.column(count)).toLower()
                                             : QString();
        const QString user = m_userColumn >= 0 ? table.cellText(record, m_userColumn) : QString();
        const QFontMetrics metrics = painter->fontMetrics();
        const int line = metrics.height();
        // In a tile 196 high the picture's box ends at 153 and the text starts at 157, which
        // leaves 39 pixels for both lines. Each is cut with an ellipsis to the tile's width, as
        // nothing wraps here.
        const QRect text(tile.left() + 6, box.bottom() + 4, tile.width() - 12, line);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(countText, Qt::ElideRight, text.width()));
        painter->drawText(text.translated(0, line), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(user, Qt::ElideRight, text.width()));
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        // A reason the painting code gives for this picture replaces the usual tool tip; with
        // none, the default handling goes on.
        const QString reason = PicturePainting::reason(picture(index));
        if (reason.isEmpty())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(), reason, view);
        return true;
    }

private:
    const LoadedPicture *picture(const QModelIndex &index) const
    {
        // The view shows only the picture column, so the index's own text is the link. It is
        // looked up together with the height, which must be the one wished for below or the
        // picture is not found.
        return m_loader ? m_loader->loaded(index.data().toString(), GalleryView::PictureHeight) : nullptr;
    }

    RowProjection &m_rows;
    std::function<int()> m_countColumn;
    int m_userColumn;
    PictureLoader *m_loader = nullptr;
};

GalleryView::GalleryView(ResultGrid &grid, std::function<int()> countColumn, int userColumn, QWidget *parent)
    : QListView(parent), m_rows(*grid.projection()),
      m_delegate(new TileDelegate(m_rows, std::move(countColumn), userColumn, this))
{
    setObjectName(u"Gallery"_s);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    // All tiles are equally large, so the view need not ask the size of each one.
    setUniformItemSizes(true);
    // Lays out 2000 tiles at a time and returns to the event loop in between, so that a long
    // result does not freeze the window.
    setLayoutMode(QListView::Batched);
    setBatchSize(2000);
    setSpacing(0);
    setGridSize(TileSize);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A tile is its whole row: the row commands act on every column of it.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(m_delegate);
    setModel(grid.tableView()->model());
    setModelColumn(pictureColumn(m_rows.table()));
    // Must follow setModel, which gives the view a selection model of its own; the grid's
    // selection model fits because both views have the same model.
    setSelectionModel(grid.tableView()->selectionModel());
    setAccessibleName(grid.table()->design().title);
    connect(this, &QListView::customContextMenuRequested, this,
            [this](const QPoint &pos) { emit contextMenuRequested(viewport()->mapToGlobal(pos)); });
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        // A group row has no record, so a double-click on its tile activates nothing.
        if (const int record = m_rows.recordAt(index.row()); record >= 0)
            emit recordActivated(record);
    });
}

GalleryView::~GalleryView() = default;

void GalleryView::setPictures(PictureLoader *loader)
{
    // The old loader must still exist here, so switch the pictures off or over before deleting it.
    // View and delegate change loaders together, and the repaint at the end makes the wishes anew
    // for the new one.
    if (m_loader)
        disconnect(m_loader, nullptr, this, nullptr);
    m_loader = loader;
    m_delegate->setLoader(loader);
    m_wished.clear();
    if (m_loader)
        connect(m_loader, &PictureLoader::pictureLoaded, this, &GalleryView::pictureLoaded);
    viewport()->update();
}

void GalleryView::paintEvent(QPaintEvent *event)
{
    // Scrolling, resizing, sorting and filtering all end in a repaint, so wishing after it needs
    // no separate hook for each of them.
    QListView::paintEvent(event);
    if (m_loader)
        wishForTilesOnScreen();
}

void GalleryView::wishForTilesOnScreen()
{
    // The point lies just inside the first tile. An empty list gives -1, raised to 0 below, while
    // last becomes -1; wishesFor answers such a range with no wishes.
    const int first = indexAt(QPoint(TileMargin, TileMargin)).row();
    // The last line's first tile, then the rest of its line: the corner at the right is often the
    // empty strip beside the tiles, and no tile of the list's end.
    const QModelIndex lastLine = indexAt(QPoint(TileMargin, viewport()->height() - TileMargin));
    const int perLine = std::max(1, viewport()->width() / TileSize.width());
    const int rows = model()->rowCount();
    // With a viewport 900 wide, 900 / 176 gives 5 tiles a line; if the last line starts at row 20,
    // last is 24, or the final row if that comes sooner. No tile at the lower left means that the
    // list ends above it.
    const int last = lastLine.isValid() ? std::min(rows - 1, lastLine.row() + perLine - 1) : rows - 1;
    const QList<PictureWish> wishes =
        GridPictures::wishesFor(m_rows, std::max(0, first), last, PictureHeight);
    m_wished.clear();
    for (const PictureWish &wish : wishes)
        m_wished.insert(wish.url);
    m_loader->wish(wishes);
}

void GalleryView::pictureLoaded(const LoadedPicture &picture)
{
    // The loader also reports pictures of other heights and of tiles scrolled away; those need no
    // repaint.
    if (picture.wish.height == PictureHeight && m_wished.contains(picture.wish.url))
        viewport()->update();
}

void GalleryView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A left click on a group tile only toggles it. Returning before the base class keeps the
    // click from changing the selection shared with the grid.
    if (event->button() == Qt::LeftButton && index.isValid() && m_rows.isGroupRow(index.row())) {
        m_rows.setGroupExpanded(index.row(), !m_rows.groupRowInfo(index.row()).expanded);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void GalleryView::keyPressEvent(QKeyEvent *event)
{
    // Copy and a plain Delete are only announced by signals; the view changes no rows itself.
    // Delete with a modifier, such as Shift, goes on to the base class.
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit deleteRequested();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}
