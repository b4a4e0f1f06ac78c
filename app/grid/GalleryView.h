#pragma once

#include <QListView>
#include <QSet>

#include <functional>

class PictureLoader;
class ResultGrid;
class RowProjection;
class TileDelegate;
struct LoadedPicture;

// The rows of a result grid as tiles: each shows the row's picture, the count the query sorts by
// and the user; a group row is a tile of its own that expands or collapses on a click. It shows
// the grid's own rows through the grid's model and shares its selection, so that it follows the
// grid's sorting, filter and grouping, and a tile selected is its row selected for the row commands.
class GalleryView : public QListView
{
    Q_OBJECT

public:
    static constexpr int PictureHeight = 150;

    // countColumn: the column whose count a tile shows, asked at each repaint; -1 for none.
    GalleryView(ResultGrid &grid, std::function<int()> countColumn, int userColumn,
                QWidget *parent = nullptr);
    ~GalleryView() override;

    // Pictures on (a loader) or off (nullptr: the tiles show a neutral tile and nothing is fetched).
    void setPictures(PictureLoader *loader);

signals:
    // A double-click on a record's tile.
    void recordActivated(int record);
    void contextMenuRequested(const QPoint &globalPos);
    void copyRequested();
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void wishForTilesOnScreen();
    void pictureLoaded(const LoadedPicture &picture);

    RowProjection &m_rows;
    TileDelegate *m_delegate;
    PictureLoader *m_loader = nullptr;
    QSet<QString> m_wished;
};
