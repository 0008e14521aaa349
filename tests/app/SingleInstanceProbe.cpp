// A second start: finds the first instance of the given identity running and
// sends it the message. Exit codes: 0 delivered, 3 no instance was running,
// 4 the message could not be delivered.

#include "SingleInstance.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (!instance.isRunning())
        return 3;
    return instance.sendMessage(QString::fromUtf8(argv[2]), 10000) ? 0 : 4;
}
