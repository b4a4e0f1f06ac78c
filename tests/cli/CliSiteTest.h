#pragma once

#include "FaultInjectingDemoSite.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Tests of vantorel-cli against one demonstration site for the whole suite, each test with a
// folder of its own for the files it writes.
class CliSiteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_site = std::make_unique<FaultInjectingDemoSite>();
        ASSERT_TRUE(s_site->start());
    }
    static void TearDownTestSuite() { s_site.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        s_site->clearFaults();
        s_site->setLatency(0);
        s_site->clearRequestLog();
    }

    static FaultInjectingDemoSite &site() { return *s_site; }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    static QByteArray fileBytes(const QString &fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;

private:
    inline static std::unique_ptr<FaultInjectingDemoSite> s_site;
};
