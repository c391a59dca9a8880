#pragma once
// Handing documents and web addresses to the desktop, and finding out whether a PDF viewer is
// installed, behind one seam so that tests never launch anything.
//
//   ShellExecuteOpen(file)             opens a document with the desktop's associated program; true
//                                      when the desktop took it.
//   ShellOpenWebAddress(address)       opens a web address ("www.example.com" as http) in the
//                                      desktop's browser, never a local file of that name.
//   ShellExecutePrint(file)            asks the desktop to print a document; the Linux desktop has
//                                      no print verb, so this answers false and the caller prints
//                                      the document itself.
//   GetPDFReaderPath()                 the desktop entry of the default PDF viewer when one is
//                                      installed (xdg-mime), else empty. Looked up anew at each
//                                      call, so a viewer installed, or a default changed, while the
//                                      program runs is found; it waits for the desktop's answer.
//
// In a test, a ShellTestScope is made first: nothing is launched, every call is recorded, and the
// answers are the scope's settings (open succeeds, print fails, no PDF viewer, unless set).
#include <vector>

#include <QString>
#include <QStringList>

namespace spanwright {

bool ShellExecuteOpen(const QString& file);
bool ShellOpenWebAddress(const QString& address);
bool ShellExecutePrint(const QString& file);
QString GetPDFReaderPath();

class ShellTestScope {
public:
    ShellTestScope();
    ~ShellTestScope();
    ShellTestScope(const ShellTestScope&) = delete;
    ShellTestScope& operator=(const ShellTestScope&) = delete;

    void SetOpenSucceeds(bool succeeds);
    void SetPrintSucceeds(bool succeeds);
    // The path GetPDFReaderPath answers; empty (the default) for "no PDF viewer".
    void SetPDFReaderPath(const QString& path);
    // Each call of GetPDFReaderPath, in order: whether the wait cursor was shown while it looked.
    const std::vector<bool>& PDFReaderLookUps() const;

    const QStringList& Opened() const;
    const QStringList& Printed() const;
};

} // namespace spanwright
