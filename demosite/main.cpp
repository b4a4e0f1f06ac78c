#include "DemoSite.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DemoSite site;
    if (!site.start())
        return 1;
    return app.exec();
}
