// The pre-invoice register's prints: the single print's and the foreign print's tables of
// layout values, the print row of a pre-invoice line (in dinars, or divided by a rate), and the
// routines, each printing the register's current pre-invoice over its line list as the register
// shows it. A routine that cannot print (no buyer of its kind, no rate) ends quietly or with its
// message; a failed read ends with the print frame's message.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace zorel::stampaZipr {

// What a routine gets from the register.
struct Poziv {
    int ziprId = 0;
    int plId = 0, flId = 0;  // the current row's buyers
    RecordSet stavke;        // the register's line list (Sipr_Red_Br, Rob_Sifra, Rob_Naziv, ...)
    std::function<void()> osveziStavke;  // the register's line list reloaded
    // The second register's differences: TIP 4 one empty row after the lines, StampaDorazo
    // the due date (hidden without one).
    bool prazanRedTip4 = false;
    bool rokUDorazu = false;
};

// The payment schedule's lines: the description, 15 blanks, its share of `vrednost` divided
// by `kurs` ("##,##0.00"), CR LF; empty without lines.
QString RasporedPlacanja(int ziprId, double vrednost, double kurs);

// The second register's three entries: the toolbar's single print, the menu's and the foreign
// one; the routine of the layout value (compared in capitals), empty: nothing prints.
enum class Ulaz { Traka, Meni, Ino };
QString RutinaStampeListe(Ulaz u, const QString& tipIR);
QStringList VrednostiStampeListe(Ulaz u);
// The entry's print of the current pre-invoice; the foreign one asks the language under
// "VISEJEZICNOST" whatever the layout value.
void StampajIzListe(Ulaz u, const Poziv& p);

// The routine of the layout value (compared in capitals); empty: nothing prints.
QString RutinaPredracuna(const QString& tipIR);
QString RutinaPredracunaIno(const QString& tipIR);
// Every value of each table, in order.
QStringList VrednostiPredracuna();
QStringList VrednostiPredracunaIno();
// Every routine name of the two tables.
QStringList Rutine();

// The routine by name (false: no such routine); jzId only reaches StampaTip3Ino.
bool Pokreni(const QString& rutina, const Poziv& p, int jzId = 1);

// How a row's base is computed: the domestic rule, FIDRA's price with VAT, the value less VAT.
// BezRabata: no discount, the price times the quantity.
enum class Osnova { Domaca, SaPorezom, VrednostBezPoreza, BezRabata };
// One print row of the line: Opis the print form of the name (after the code and a blank with
// saSifrom), or of a line list's own description (Sipr_Opis; the name when it is blank); the
// amounts divided by k (1: in dinars).
stampaIR::Red RedPredracuna(const RecordSet& linija, bool saSifrom, Osnova o = Osnova::Domaca,
                            double k = 1);
// Every line of the list, in its order; cirilica: Opis and JM transliterated.
RecordSet LinijePredracuna(const RecordSet& stavke, bool saSifrom, Osnova o = Osnova::Domaca,
                           double k = 1, bool cirilica = false);

// The register's two commands: nothing without a current pre-invoice; the foreign one asks the
// language under "VISEJEZICNOST" whatever the layout value.
void StampajPredracun(const Poziv& p);
void StampajPredracunIno(const Poziv& p);

}  // namespace zorel::stampaZipr
