/*
 * Each call first asks one process-wide state whether a test is running. If so, it records what it
 * was asked and answers from the state's settings; otherwise it goes on to Qt's desktop services
 * or the xdg-mime command. The scope object holds no data itself: its constructor and destructor
 * reset that state, and its methods read and write it.
 */
#include "app/platform/shell.h"

#include <cstdio>

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace spanwright {

namespace {

struct TestState {
    bool active = false;
    bool openSucceeds = true;
    bool printSucceeds = false;
    QString pdfReader;
    std::vector<bool> lookUps;
    QStringList opened;
    QStringList printed;
};

TestState& State()
{
    static TestState state;
    return state;
}

} // namespace

bool ShellExecuteOpen(const QString& file)
{
    TestState& state = State();
    if (state.active) {
        state.opened << file;
        return state.openSucceeds;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

QUrl WebAddressUrl(const QString& address)
{
    const QUrl given(address, QUrl::StrictMode);
    if (given.isValid() && !given.scheme().isEmpty() && !given.host().isEmpty()) return given;
    return QUrl(QStringLiteral("http://") + address, QUrl::StrictMode);
}

bool ShellOpenWebAddress(const QString& address)
{
    TestState& state = State();
    const QUrl url = WebAddressUrl(address);
    if (state.active) {
        state.opened << url.toString();
        return state.openSucceeds && url.isValid();
    }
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
    if (state.active) {
        const QCursor* cursor = QApplication::overrideCursor();
        // Records the cursor at the moment of the call, since the caller may restore it
        // afterwards.
        state.lookUps.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
        return state.pdfReader;
    }
    // The desktop's default application for PDF documents, and its entry where it is installed.
    FILE* query = popen("xdg-mime query default application/pdf 2>/dev/null", "r");
    if (query == nullptr) return {};
    QByteArray answer;
    // A read brings at most 255 bytes and none is added once 4096 are held, so the answer stays
    // within 4350 bytes.
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, query) != nullptr && answer.size() < 4096) answer += buffer;
    if (pclose(query) != 0) return {};
    // The command ends its answer with a line break, which would otherwise become part of the file
    // name looked up.
    const QString entry = QString::fromLocal8Bit(answer).trimmed();
    if (entry.isEmpty()) return {};
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    return QFileInfo::exists(path) ? path : QString();
}

ShellTestScope::ShellTestScope()
{
    // Scopes must not overlap: they share one state, and the end of either turns recording off for
    // both.
    State() = TestState{};
    State().active = true;
}
ShellTestScope::~ShellTestScope() { State() = TestState{}; }
void ShellTestScope::SetOpenSucceeds(bool succeeds) { State().openSucceeds = succeeds; }
void ShellTestScope::SetPrintSucceeds(bool succeeds) { State().printSucceeds = succeeds; }
void ShellTestScope::SetPDFReaderPath(const QString& path) { State().pdfReader = path; }
// The reference points into the shared state, so its contents are gone once the scope ends.
const std::vector<bool>& ShellTestScope::PDFReaderLookUps() const { return State().lookUps; }
const QStringList& ShellTestScope::Opened() const { return State().opened; }
const QStringList& ShellTestScope::Printed() const { return State().printed; }

} // namespace spanwright
