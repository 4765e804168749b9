// Corvalle Lyrabel — writes the kept-work file over and over, as the program
// saves it, numbering each state and printing each number once written; the
// atomicity test kills it at random moments.
#include "learner/workfile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    learner::Work work;
    // A full file's worth: every field of a large worksheet filled.
    for (int n = 0;; ++n) {
        for (int i = 1; i < 500; ++i)
            work.windows[QStringLiteral("sbbs")].fields[QStringLiteral("#%1").arg(i)] =
                QStringLiteral("answer %1 of state %2").arg(i).arg(n);
        work.windows[QStringLiteral("sbbs")].fields[QStringLiteral("#0")] = QString::number(n);
        if (!learner::writeWorkFile(path, learner::toJson(work)).isEmpty())
            return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
