/*
 * Declares a generator that fills a world owned by the caller. The world is held by reference, so
 * it has to outlive the builder, and the builder's random draws come from its own generator.
 */
#pragma once

#include "DemoRandom.h"
#include "DemoWorld.h"

// Fills a DemoWorld from a seed: pinners first, then their boards and pins.
class DemoWorldBuilder
{
public:
    static constexpr int PinnerCount = 320;
    static constexpr int BoardCount = 480;
    static constexpr int PinCount = 3200;

    DemoWorldBuilder(DemoWorld &world, quint64 seed);
    void build();

private:
    DemoPinner makePinner(qint64 id);
    DemoBoard makeBoard(qint64 id);
    DemoPin makePin(qint64 id);

    QString personName(qint64 id);
    QString location();
    QString biography();
    QString description(int categoryIndex);
    QString boardName(int categoryIndex);
    QString decoratedPhrase();
    QString sourceLink();
    int randomCategory();
    // Returns a reference rather than a copy, so don't keep it across anything that adds pinners.
    const DemoPinner &randomPinner();

    DemoWorld &m_world;
    DemoRandom m_random;
};
