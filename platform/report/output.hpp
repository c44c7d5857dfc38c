#pragma once

// Output of produced pages to a PDF file and to printers.

#include "platform/report/page.hpp"

#include <QString>

class QPrinter;

namespace report {

// A4 PDF at 300 dpi, one PDF page per page in its orientation; texts stay text. Replaces the
// file. Throws ReportError when the file cannot be written.
void writePdf(const Pages& pages, const QString& path, const QString& title);

// Prints on a printer that is set up already (also one that writes a PDF file): the pages
// of the printer's page range (all when none is chosen), each in its orientation.
// Throws ReportError when the printer cannot be started.
void printPages(const Pages& pages, QPrinter& printer);

// Asks for the printer through ui::dialogs().printDialog and prints there. A refused dialog
// prints nothing and answers false.
bool printWithDialog(const Pages& pages, const QString& documentName);

}
