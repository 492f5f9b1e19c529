// The rules of the stock positions screen that need no widget: the selection it holds, the
// list that a selection loads (with its condition as typed parts), the visibility of its 22
// columns, the two value-correction makers and the deletion of positions without turnover.
#pragma once
#include "data/RecordSet.h"
#include "stock/pozicije/UslovSLG.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>

namespace zorel {
class clsSLG;
}

namespace zorel::PregledLagera {

// The selection of F_SLG, handed to F_Slg_Sel and back whole.
struct Selekcija {
    int lngRobId = 0;
    QString strRoba;
    int lngZlgId = 0;
    QString strZlg;
    int lngTrId = 0;
    QString strTr;
    int lngGrpId = 0;
    QString strGrp;
    int lngGrpIdKategorija = 0;
    QString strKategorija;
    int lngDokId = 0;
    QString strDok;
    int lngPorId = 0;
    QString strPor;
    int lngPlId = 0;
    int lngFlId = 0;
    QString strDob;
    QDateTime dtOd, dtDo;  // a null date: none
    bool blnProdCena = false;
    bool blnVeleprodaja = false;
    bool blnZbirno = false;
    bool blnPorudzbe = false;
    bool blnRacuni = false;
    bool blnPlanskaCena = false;
    int bytStanje = 2;
    int bytNasaRoba = 2;
    int bytNasLager = 2;
    int bytKomisioni = 2;
    int bytVlasnik = 2;
    int bytEksterni = 0;
    int bytLek = 2;
    int bytLista = 2;
};

// The defaults of the screen's opening: 1 January of today's year to today.
Selekcija Podrazumevana(const QDate& danas);
// The period does not start on 1 January.
bool SaDonosom(const Selekcija& s);

enum class Lista { Pozicije, NaDan, ZaMagacin };
struct Upit {
    Lista lista = Lista::NaDan;
    UslovSLG uslov;   // on the list's tables
    UslovSLG having;  // on the list's own columns
    bool donos = false;
    QDateTime od, do_;
};
// Which list the selection loads and with what condition.
Upit NapraviUpit(const Selekcija& s, bool blnZaMagacionera, bool blnServisniRezim,
                 const QDate& danas);
// Runs it into slg.rsLista; 0. A failure of the list is reported by the class.
int Ucitaj(clsSLG& slg, const Upit& u, const Selekcija& s);

// The grid's 22 columns in order.
inline constexpr int kBrojKolona = 22;
struct Prikaz {
    bool blnZaMagacionera = false;
    int lngZlgId = 0;
    bool blnZbirno = false;
    bool blnProdCena = false;
    bool blnVeleprodaja = false;
    bool blnPorudzbe = false;
    bool donos = false;
    int bytPrikaz = 1;  // 1 standard, 2 short
};
// Which columns the rules show (before the user's inactive columns are hidden).
std::array<bool, kBrojKolona> VidljiveKolone(const Prikaz& p);

// ---- The value-correction makers
enum class VrstaIspravke { ProsecneCene, ProdajneCene };
struct Ispravka {
    int zisprId = 0;  // 0: none made
    int stavki = 0;
    QString greska;  // why none was made, when a row needed one
};
// The correction of the location dated `datum` for the rows (Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl
// and the price and value columns of the kind), walked from the first with a row counter:
// a row whose |price x balance - value of the balance| is 0.01 or more gets a line numbered by
// the counter. Header and lines are written in one transaction; nothing stays when any write
// fails. The ordinal counts the corrections of every firm dated in the date's year.
Ispravka NapraviIspravku(VrstaIspravke vrsta, int lngZlgId, const RecordSet& redovi,
                         const QDateTime& datum);
// The line value of a row for the kind, and whether the row needs correcting.
double VrednostStavke(VrstaIspravke vrsta, const RecordSet& red, bool* treba = nullptr);

// ---- "Brisanje svih stavki bez prometa"
struct Brisanje {
    int obrisano = 0;
    int neuspelo = 0;
};
// Deletes the positions (Slg_Id) of the rows whose Slg_Kol_Ul and Slg_Kol_Izl, rounded to 5
// decimals with Null as 0, are both 0.
Brisanje BrisiBezPrometa(const RecordSet& redovi);
// Reports a failed delete ("Lager"); nothing when every one passed.
void PrijaviBrisanje(const Brisanje& b);

void registrujProcedure();

}  // namespace zorel::PregledLagera
