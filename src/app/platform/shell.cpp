#include "app/platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace spanwright {

namespace {

struct TestState {
    bool active = false;
    bool openSucceeds = true;
    bool printSucceeds = false;
    QString pdfReader;
    QStringList opened;
    QStringList printed;
};

TestState& State()
{
    static TestState state;
    return state;
}

} // namespace

bool ShellExecuteOpen(const QString& fileOrAddress)
{
    TestState& state = State();
    if (state.active) {
        state.opened << fileOrAddress;
        return state.openSucceeds;
    }
    const QUrl url =
        QFileInfo::exists(fileOrAddress) ? QUrl::fromLocalFile(fileOrAddress) : QUrl::fromUserInput(fileOrAddress);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool ShellExecutePrint(const QString& file)
{
    TestState& state = State();
    if (state.active) {
        state.printed << file;
        return state.printSucceeds;
    }
    return false;
}

QString GetPDFReaderPath()
{
    TestState& state = State();
    if (state.active) return state.pdfReader;

    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
    const QString entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    if (entry.isEmpty()) return {};
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    return QFileInfo::exists(path) ? path : QString();
}

ShellTestScope::ShellTestScope()
{
    State() = TestState{};
    State().active = true;
}
ShellTestScope::~ShellTestScope() { State() = TestState{}; }
void ShellTestScope::SetOpenSucceeds(bool succeeds) { State().openSucceeds = succeeds; }
void ShellTestScope::SetPrintSucceeds(bool succeeds) { State().printSucceeds = succeeds; }
void ShellTestScope::SetPDFReaderPath(const QString& path) { State().pdfReader = path; }
const QStringList& ShellTestScope::Opened() const { return State().opened; }
const QStringList& ShellTestScope::Printed() const { return State().printed; }

} // namespace spanwright
