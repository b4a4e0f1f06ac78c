/*
 * Builds the column lists of the four result tables and hands them out by kind. Each list passes
 * through column(), which turns a flag set into separate properties, and then numbered(), which
 * takes positions from the list order. Both pin-shaped tables come from pinColumns() and differ in
 * their component names alone. The lists are built once and then shared by reference.
 */
#include "TableSchema.h"

using namespace Qt::StringLiterals;

namespace {

// Each flag is a bit of its own, so they combine with |: Threshold | Filter | Group is 1 + 2 + 4 =
// 7, and column() tests each bit separately.
enum Flag
{
    None = 0,
    Threshold = 1,
    Filter = 2,
    Group = 4,
    Link = 8
};

ColumnDef column(const QString &name, const QString &caption, ValueType type, int flags)
{
    ColumnDef def;
    def.name = name;
    def.caption = caption;
    def.type = type;
    def.hasThreshold = flags & Threshold;
    def.filterable = flags & Filter;
    def.groupable = flags & Group;
    def.isLink = flags & Link;
    return def;
}

// Positions follow from the order of the entries, so reordering or inserting a column here means
// changing the matching enum in TableSchema.h too. In the pin list Likes is the fifth entry and
// gets 4, the value of PinColumn::Likes.
QList<ColumnDef> numbered(QList<ColumnDef> columns)
{
    for (int i = 0; i < columns.size(); ++i)
        columns[i].position = i;
    return columns;
}

// Popular Pins and Keyword Search share one shape under different component names.
QList<ColumnDef> pinColumns(const QStringList &names)
{
    // Names are matched by index, so callers must pass nine of them in exactly this column order.
    return numbered({
        column(names[0], u"Category"_s, ValueType::String, Filter | Group),
        column(names[1], u"User"_s, ValueType::String, Filter | Group),
        column(names[2], u"Description"_s, ValueType::WideString, Filter),
        column(names[3], u"Comments"_s, ValueType::LargeInt, Threshold | Filter | Group),
        column(names[4], u"Likes"_s, ValueType::Float, Threshold | Filter | Group),
        column(names[5], u"Repins"_s, ValueType::Float, Threshold | Filter | Group),
        column(names[6], u"Source"_s, ValueType::String, Filter | Link),
        column(names[7], u"Pinterest"_s, ValueType::String, Filter | Link),
        column(names[8], u"Image"_s, ValueType::String, Filter | Link),
    });
}

QList<ColumnDef> boardColumns()
{
    return numbered({
        column(u"BCategoryCol"_s, u"Category"_s, ValueType::String, Filter | Group),
        column(u"BUserCol"_s, u"User"_s, ValueType::String, Filter | Group),
        column(u"BBoardCol"_s, u"Board"_s, ValueType::WideString, Filter | Group),
        column(u"BDescriptionCol"_s, u"Description"_s, ValueType::WideString, Filter),
        column(u"BFollowersCol"_s, u"Followers"_s, ValueType::Float, Threshold | Filter | Group),
        column(u"BPinsCol"_s, u"Pins"_s, ValueType::Float, Threshold | Filter | Group),
        column(u"BPinterestCol"_s, u"Pinterest"_s, ValueType::String, Filter | Link),
        column(u"BImageCol"_s, u"Image"_s, ValueType::String, Filter | Link),
    });
}

QList<ColumnDef> pinnerColumns()
{
    // Location can be grouped but not filtered, unlike the other text columns that can be grouped.
    return numbered({
        column(u"TUserCol"_s, u"User"_s, ValueType::String, Filter | Group),
        column(u"TLocationCol"_s, u"Location"_s, ValueType::String, Group),
        column(u"TBioCol"_s, u"Biography"_s, ValueType::WideString, Filter),
        column(u"TFollowersCol"_s, u"Followers"_s, ValueType::Float, Threshold | Filter | Group),
        column(u"TFolloweringCol"_s, u"Following"_s, ValueType::Float, Threshold | Filter | Group),
        column(u"TBoardsCol"_s, u"Boards"_s, ValueType::String, Threshold | Filter | Group),
        column(u"TLikesCol"_s, u"Likes"_s, ValueType::Float, Threshold | Filter | Group),
        column(u"TPinsCol"_s, u"Pins"_s, ValueType::Float, Threshold | Filter | Group),
        column(u"TPinterestCol"_s, u"Pinterest"_s, ValueType::Variant, Filter | Link),
        column(u"TImageCol"_s, u"Image"_s, ValueType::Variant, Filter | Link),
    });
}

} // namespace

const QList<ColumnDef> &TableSchema::columns(TableKind kind)
{
    // Function-local statics are initialized on the first call, whichever kind is asked for, and
    // that initialization is thread-safe. They live until the program ends, so callers may keep
    // the returned reference.
    static const QList<ColumnDef> pins =
        pinColumns({u"CategoryCol"_s, u"UeserCol"_s, u"DescriptionCol"_s, u"CommentsCol"_s, u"LikesCol"_s,
                    u"RepinsCol"_s, u"SourceLinkCol"_s, u"PinterestLinkCol"_s, u"ImageLinkCol"_s});
    static const QList<ColumnDef> boards = boardColumns();
    static const QList<ColumnDef> pinners = pinnerColumns();
    static const QList<ColumnDef> search =
        pinColumns({u"SearchCategoryCol"_s, u"SearchUserCol"_s, u"SearchDescriptionCol"_s,
                    u"SearchCommentsCol"_s, u"SearchLikesCol"_s, u"SearchRepinsCol"_s, u"SearchSourceCol"_s,
                    u"SearchPinterestCol"_s, u"SearchImageCol"_s});
    switch (kind) {
    case TableKind::PopularPins:
        return pins;
    case TableKind::PopularBoards:
        return boards;
    case TableKind::TopPinners:
        return pinners;
    case TableKind::KeywordSearch:
        return search;
    }
    // Reached only for a value outside the enumerators; the function must still return a reference
    // to a list that outlives the call.
    return pins;
}
