// What every print shares: database texts as the layouts keep them, dates, fields of a row,
// objects set or hidden by name (a name the layout lacks is recorded), the active firm's
// address, the failure that ends a print with a message, and the hand-over of a laid-out
// report to the viewer or the printer.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace zorel::report {
class Izvestaj;
class StranicaModel;
}  // namespace zorel::report

namespace zorel::okvirStampe {

inline const QString kCrLf = QStringLiteral("\r\n");

// A database text as the layouts keep their texts (7-bit YUSCII).
QString UYu(const QString& tekst);
// "dd.mm.yyyy"; the empty text for a date that is not set.
QString Datum(const QDateTime& d);
bool ImaDatum(const QDateTime& d);
// The short date of the prints: "dd.mm.yyyy" whatever the desktop's language.
QString KratakDatum(const QDateTime& d);
// CR LF pairs as a single CR.
QString JedanRed(QString tekst);
// A field of the current row as text ("" for Null or a missing field) or number (0).
QString Tekst(const RecordSet& rs, const char* polje);
double Broj(const RecordSet& rs, const char* polje);

// An object's text; a section or object's visibility. A missing name is skipped and recorded.
void Postavi(report::Izvestaj& r, const char* ime, const QString& tekst);
void Prikazi(report::Izvestaj& r, const char* ime, bool prikazati);
// An object's text where only some of the layouts it serves have the object.
void PostaviAkoPostoji(report::Izvestaj& r, const char* ime, const QString& tekst);

// The failure of a data read: ends the print with a message.
struct GreskaStampe : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void Neuspeh(const char* sta);
// Runs a print; a failure inside it ends the print and is reported once through the standard
// error report under the source and member.
void Stampaj(const QString& izvor, const QString& clan, const std::function<void()>& stampa);

// "Pl_Adresa, Mes_Postanski_Broj MES_NAZIV" of a legal person's row in YUSCII, an empty part
// left out with its comma.
QString AdresaPravnogLica(const RecordSet& pl);

// The report to the viewer Izv_Opsti (modal) or straight to the current printer; an installed
// hand-over (tests) takes it instead.
using Predaja = std::function<void(std::shared_ptr<report::StranicaModel>, bool pregled)>;
void Predaj(std::shared_ptr<report::StranicaModel> model, bool pregled);
void postaviPredaju(Predaja p);  // empty: the viewer and the printer
// The report straight to the current printer: false when the printer did not take it (an
// installed hand-over always takes it).
bool PredajStampacu(std::shared_ptr<report::StranicaModel> model);

}  // namespace zorel::okvirStampe
