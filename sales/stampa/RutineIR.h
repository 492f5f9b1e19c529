// The print routines of the outgoing invoice register that this folder carries (FIDRA, TIP 1
// to TIP 5), and their line tables, built from the invoice's lines as stored (home currency).
#pragma once
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "sales/stampa/TabelaStampe.h"

#include <functional>

namespace zorel::stampaIR {

struct LinijeRacuna {
    TabelaStampe tabela;
    bool blnImaBarKod = false;
    bool blnImaPakovanja = false;
    bool usluga = false;   // a line of goods type "USL"
    bool roba = false;     // a line of another goods type
    int decimaleCene = 0;  // the most decimals of a line's price
    double pokloni = 0;    // value of the gift lines
    double avansi = 0;     // sum of the closed advances
    int brojAvansa = 0;
};

// The advance rows after the lines; the heading under the last line when there are any (or
// always); the rows as TabelaStampe::DodajAvanse makes them.
void DodajAvanse(LinijeRacuna& l, int zirId, const QString& naslov, bool uvekNaslov = false,
                 bool saDatumom = false, const TabelaStampe::DoradaAvansa& dorada = {});

// One row per line of the invoice's line list (TabelaStampe::IzStavke), each reworked by
// izmena with the list on its line; in the grid's sort when the list has every column it
// names, else in Sir_Red_Br order.
using IzmenaStavke = std::function<void(Red&, const RecordSet&, LinijeRacuna&)>;
LinijeRacuna LinijeIzStavki(int zirId, const IzmenaStavke& izmena = {},
                            const QString& sortStavki = {});
LinijeRacuna LinijeFidra(int zirId);
// In the item grid's order when it is one of the nine sorts, numbered from 1.
LinijeRacuna LinijeTip1(int zirId, const QString& sortStavki);
LinijeRacuna LinijeTip2(int zirId);
// Code prefix and serial numbers in the description, the heading "Avansno pla}eno:" always,
// advances without tax at 0 tax.
LinijeRacuna LinijeTip3(int zirId);
// Bar code and ISBN in the description, the advances with their dates and no heading.
LinijeRacuna LinijeTip4(int zirId);
// In Sir_Red_Br order, "code:group:name"; the advances as their closed amounts alone.
LinijeRacuna LinijeTip5(int zirId);
// Whole sets of the line: both rounded half to even, the remainder dropped; "" for 1 or less.
QString PakTip1(double kolicina, double komadaUSetu);

// rpt_IR_Norvo's firm block: the place of issue, the firm's data, the invoice's account (or
// the firm's first two), the footer, base and tax, the total and the signature.
void FirmaNorvo(report::Izvestaj& r, const clsZir& z, const Firma& f);
// Its firm's name, registration data, address and phones.
void PodaciFirmeNorvo(report::Izvestaj& r, const Firma& f);

// rpt_IR_Norvo's title: "Ra~un br. " with delivery notes, else the four kinds to choose from (a
// closed dialog keeps the design's); its buyer block (a legal person quoted, with its old code).
void NaslovTip3(report::Izvestaj& r, int otp);
void KupacTip3(report::Izvestaj& r, const clsZir& z);
// rpt_TIP_4_IR's firm block: names, address, e-mail, phones and registration data.
void FirmaTip4(report::Izvestaj& r, const Firma& f);

bool StampajIR_Fidra(const Poziv& p);
bool StampajIR_Tip1(const Poziv& p);
bool StampajIR_Tip2(const Poziv& p);
bool StampajIR_Tip3(const Poziv& p);
bool StampajIR_Tip4(const Poziv& p);
bool StampajIR_Tip5(const Poziv& p);
// usluge: the service-billing register's print: its lines in the grid's order without advances,
// a natural-person buyer, the person and basis as stored.
bool Tip5(const Poziv& p, bool usluge);

// The three in the registry of routines.
void RegistrujRutine();

// The pharmacy print: the lines in Sir_Red_Br order as "name : producer mark", with their
// batch (serial number and certificate) and expiry, gifts at zero, sets, the advance block.
LinijeRacuna LinijeFarm(int zirId);
bool StampajIR_Farm(const Poziv& p);

}  // namespace zorel::stampaIR
