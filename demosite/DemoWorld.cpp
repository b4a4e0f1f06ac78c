#include "DemoWorld.h"

DemoWorld::DemoWorld(quint64 seed)
{
    Q_UNUSED(seed);
}

const DemoWorld &DemoWorld::instance()
{
    static const DemoWorld world;
    return world;
}

const QStringList &DemoWorld::categoryItems()
{
    static const QStringList items;
    return items;
}

QDate DemoWorld::today()
{
    return QDate(2013, 5, 17);
}

const DemoPin *DemoWorld::pin(qint64) const
{
    return nullptr;
}
const DemoBoard *DemoWorld::board(qint64) const
{
    return nullptr;
}
const DemoPinner *DemoWorld::pinner(qint64) const
{
    return nullptr;
}
QList<const DemoPin *> DemoWorld::popularPins(const QString &, PinOrder, PinPeriod) const
{
    return {};
}
QList<const DemoPin *> DemoWorld::popularPins(int, PinOrder, PinPeriod) const
{
    return {};
}
QList<const DemoBoard *> DemoWorld::popularBoards(const QString &, BoardOrder) const
{
    return {};
}
QList<const DemoBoard *> DemoWorld::popularBoards(int, BoardOrder) const
{
    return {};
}
QList<const DemoPinner *> DemoWorld::topPinners(PinnerOrder) const
{
    return {};
}
QList<const DemoPin *> DemoWorld::searchPins(const QString &, PinOrder, PinPeriod) const
{
    return {};
}
