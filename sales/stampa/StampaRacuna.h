// The invoice prints' tables: which layout each print command uses for a layout value, which
// print routine the register's print and single print run, the registry of the routines (a
// routine that is not registered yet prints nothing), and the hand-over of a finished report
// to the viewer or straight to the printer.
#pragma once
#include "ui/report/OkvirStampe.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace zorel::report {
class StranicaModel;
}
namespace zorel {
class RecordSet;
}

namespace zorel::stampaIR {

// The print commands: A VAT invoice and B single print of F_Ir_Lista, C its foreign-currency
// invoice; D and E the same of the service-billing register.
enum class Komanda { A, B, C, D, E };
// The layout of the command for the layout value (compared in capitals); empty: nothing prints.
QString IzgledRacuna(Komanda k, const QString& tipIR, bool racunUDevizama = false);

// A row of a dispatch table: the routine and whether it takes the command's preview flag
// (otherwise it shows the viewer).
struct Izbor {
    QString rutina;
    bool zastavicaKomande = false;
};
// F_Ir_Lista.StampajRacun and StampajPojedinacno; the value upper-cased, not trimmed.
std::optional<Izbor> RutinaRacuna(const QString& tipIR);
std::optional<Izbor> RutinaPojedinacno(const QString& tipIR);
// F_Ir_Lista.StampajDevizniRacun: the routine and the language it gets (none, the interface
// language's 0, or the one chosen).
enum class JezikRutine { Nema, Interfejs, Izabrani };
struct IzborDeviznog {
    QString rutina;
    JezikRutine jezik = JezikRutine::Nema;
};
std::optional<IzborDeviznog> RutinaDeviznog(const QString& tipIR);
// The service-billing register's dispatch (F_Ir_Stampa_Lista.StampajRacun and StampajRacunIno):
// its routines stand under its own keys (kUsluge + name), as their names repeat those of the
// invoice register's. A value in no row, or in a row that prints nothing, gives no value.
inline const QString kUsluge = QStringLiteral("F_Ir_Stampa_Lista.");
std::optional<Izbor> RutinaUsluga(const QString& tipIR);
std::optional<IzborDeviznog> RutinaUslugaIno(const QString& tipIR);
// Every routine the two tables name, each once (with kUsluge).
QStringList RutineUsluga();
// Every layout value of StampajDevizniRacun's table, each once, in order.
QStringList VrednostiDeviznog();
// Every layout value of StampajRacun's and StampajPojedinacno's tables, each once, in order.
QStringList VrednostiRacuna();

// What a routine gets from the register: the current header row, the sort of the item grid,
// and the register's refreshes.
struct Poziv {
    int zirId = 0;
    int zlgId = 0;
    int otp = 0;   // delivery notes of the invoice
    int plId = 0;  // the row's legal-person buyer
    QString sortStavki;
    bool pregled = true;  // the viewer; false: straight to the printer
    std::function<void(int)> osveziTekuciRed;
    std::function<void()> prikaziStavke;
    // The foreign print: the item grid's lines (in the invoice's currency when `devize`) and
    // the language of the translation (0: the interface language).
    RecordSet* stavke = nullptr;
    bool devize = false;
    int jzId = 0;
};
// False when the print ended on a failure (reported by the routine).
using Rutina = std::function<bool(const Poziv&)>;
void registrujRutinu(const QString& ime, Rutina r);
const Rutina* nadjiRutinu(const QString& ime);
// Every registered routine's name, in lower case, sorted.
QStringList imenaRutina();

// The report to the viewer (modal) or to the current printer without a dialog
// (ui/report/OkvirStampe.h).
using okvirStampe::postaviPredaju;
using okvirStampe::Predaj;
using okvirStampe::Predaja;
using okvirStampe::PredajStampacu;
// The preview question of the layouts that ask it: "Da" the viewer, else the direct print.
void PredajPoPitanju(std::shared_ptr<report::StranicaModel> model);
// The question alone, for a routine that asks it before its other questions: true on "Da".
bool PitajZaPregled();

}  // namespace zorel::stampaIR
