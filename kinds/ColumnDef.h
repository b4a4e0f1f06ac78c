#pragma once

#include <QString>

// How a column converts the text written into it.
enum class ValueType
{
    String,
    WideString,
    LargeInt,
    Float,
    Variant
};

// One designed column of a result table.
struct ColumnDef
{
    QString name;           // component name, e.g. "LikesCol"
    QString caption;        // header text, e.g. "Likes"; harvesters fill cells by it
    QString previewCaption; // the preview page's header for it
    ValueType type = ValueType::String;
    int position = 0;          // designed position, 0-based: the address of a cell
    int width = 100;           // starting width; the grid then stretches the columns to its width
    bool visible = true;       // shown in the designed layout
    bool isCount = false;      // one of the site's counts, compared across runs
    bool hasThreshold = false; // header drop-down offers the threshold list
    bool filterable = false;   // may appear in a filter condition
    bool groupable = false;    // the table may be grouped by it
    bool isLink = false;       // drawn as a single-click hyperlink
    bool isPicture = false;    // the address of the item's picture, shown beside it with Pictures on
    int decimals = -1;         // a number column's texts with this many decimals; -1: as its numbers read
    // A caption made of another column's (a trend table's "Repins before"): its English form with
    // %1 for that caption, which the window translates apart; empty for a caption of its own.
    QString captionForm;
    QString captionPart;

    bool isNumber() const { return type == ValueType::LargeInt || type == ValueType::Float; }

    // A column of a list the window designs itself (the history's runs, its watches): named and
    // previewed by its caption, and filterable.
    static ColumnDef listed(const QString &caption, ValueType type, int width, bool groupable)
    {
        ColumnDef def;
        def.name = caption;
        def.caption = caption;
        def.previewCaption = caption;
        def.type = type;
        def.width = width;
        def.filterable = true;
        def.groupable = groupable;
        return def;
    }
};
