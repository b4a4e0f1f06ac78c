#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class PictureLoader;
class QTableView;
class RowProjection;
class ThumbnailDelegate;
struct LoadedPicture;
struct PictureWish;

// Thumbnails in a result grid: the picture columns draw each row's picture, 48 pixels high,
// beside the link, and the rows grow to hold it. Only the pictures of the rows on screen and of a
// screen ahead are wished for, after each repaint. Removing it gives the grid back as it was.
class GridPictures : public QObject
{
    Q_OBJECT

public:
    static constexpr int ThumbnailHeight = 48;

    GridPictures(QTableView &view, RowProjection &rows, PictureLoader &loader, QObject *parent = nullptr);
    ~GridPictures() override;

    // The pictures of the rows first to last and of as many rows after them, in that order.
    static QList<PictureWish> wishesFor(const RowProjection &rows, int first, int last, int height);

private:
    void wishForRowsOnScreen();
    void pictureLoaded(const LoadedPicture &picture);

    QTableView &m_view;
    RowProjection &m_rows;
    PictureLoader &m_loader;
    ThumbnailDelegate *m_delegate;
    QList<int> m_columns;
    int m_rowHeightBefore;
    QSet<QString> m_wished;
};
