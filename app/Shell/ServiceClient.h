// The command the file manager's menu entries run: `tessary-client service MESSAGE FILE…`
// hands the files to the application's service requests over the session bus, which starts
// the program when it is not running. MESSAGE is compressPDF, mergePDFs, openInApp,
// extractText or pdfToImages.
#pragma once

#include <QString>
#include <QStringList>

namespace tessary {

// The files as file addresses, relative ones taken against `workingDir`.
QStringList serviceFileUris(const QStringList& files, const QString& workingDir);

// Runs the command (its arguments after "service"); the exit status: 0 when the program took
// the request, 1 when it refused it or could not be reached (the reason printed in the interface
// language), 2 for a wrong command line.
int runServiceCommand(const QStringList& arguments);

}  // namespace tessary
