// The text of a laid-out report as its PDF reads back (pdftotext); empty when the export or
// the reader failed.
#pragma once
#include <QString>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::test {

QString TekstPdfa(report::StranicaModel& model);

}  // namespace zorel::test
