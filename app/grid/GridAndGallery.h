#pragma once

#include <QWidget>

class GalleryView;
class QStackedWidget;
class QToolButton;
class ResultGrid;

// A harvest tab's rows, shown as the grid or as the gallery ("Table | Gallery" above them).
class GridAndGallery : public QWidget
{
    Q_OBJECT

public:
    // Takes both views.
    GridAndGallery(ResultGrid *grid, GalleryView *gallery, QWidget *parent = nullptr);

    GalleryView &gallery() const { return *m_gallery; }
    QToolButton *tableButton() const { return m_tableButton; }
    QToolButton *galleryButton() const { return m_galleryButton; }
    bool showsGallery() const;
    void showGallery(bool shown);

private:
    ResultGrid *m_grid;
    GalleryView *m_gallery;
    QStackedWidget *m_stack;
    QToolButton *m_tableButton;
    QToolButton *m_galleryButton;
};
