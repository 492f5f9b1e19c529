// The OD contribution return PP OD of a run for employees or founders (rptODNovi): the common
// frame (enterprise kind, run, rates and flags, the three value bands, the payer, the viewer)
// and the form's lines filled from a table of steps in their fill order.
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/plate/ElementiPoPlatama.h"
#include "payroll/plate/clsStavkePlata_DAL.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/stampa/PregledBezCekanja.h"
#include "payroll/stampa/rptODNovi.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zorel {
namespace {

using okvirStampe::Broj;
using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

const QString kNaslovOD = QStringLiteral("OD");

// The rates the form uses, in the run's scheme.
constexpr const char* kStopeOD[] = {"RADNIK_PIO",           "RADNIK_ZDRAVSTVO",
                                    "RADNIK_NEZAPOSLENI",   "POSLODAVAC_PIO",
                                    "POSLODAVAC_ZDRAVSTVO", "POSLODAVAC_NEZAPOSLENI"};

// The addition of 0.0 clears a negative zero, as in dinariOD.
double dinariPP(double v) { return ZaokruziNaParno(v, 0) + 0.0; }

using Pojasevi = std::array<double, 3>;

// What one printout reads once: the run, the founders flag, the payer's kind, the bands'
// bounds, the rates and the run's flags.
struct OkvirOD {
    int opId = 0;
    bool osnivaci = false;
    // The payer's kind takes part in choosing the payee accounts. 0 stands for a kind that is not
    // known and ends the preparation, so the fill works with another value.
    int vprId = 0;
    // The index is the column: band 0 fills S_01, band 1 S_02 and band 2 S_03.
    std::array<std::pair<double, double>, 3> granice{};  // lower and upper bound of each band
    std::map<QString, double> stope;
    // penzioner moves contributions other than PIO from the rate to the items of the salaries,
    // kumulativno lets the steps that ask for it read cumulatively, and bezNeta puts zeros on the
    // lines of pay.
    bool penzioner = false, kumulativno = false, bezNeta = false;
    QString vrsta;  // Top_NAZIV
    QDateTime mesec, datumIsplate;
};

// The frame's steps up to the form: false when the printout ends (its message shown, or none
// when no run was chosen). A run header that cannot be read ends the print (reported once).
bool pripremiOkvir(int& opId, bool osnivaci, OkvirOD& f) {
    clsKomitent firma;
    firma.Vidi(sesija().lngKomId);
    // A company without a current record counts as kind 0, the same as one whose kind is not
    // entered. Either way the print ends with a message before ResiObracun deals with the run.
    const bool imaFirmu = modStandardneFunkcije::ImaTekuciSlog(firma.rsJedno);
    f.vprId =
        imaFirmu ? int(modStandardneFunkcije::DajBrojPolja(firma.rsJedno.value(s("Vpr_Id")))) : 0;
    if (f.vprId == 0) {
        modOpsti::PrikaziGresku(kNaslovOD, s("Vrsta preduze}a nije uneta!"));
        return false;
    }
    if (!stampaPlata::ResiObracun(opId)) return false;
    f.opId = opId;
    f.osnivaci = osnivaci;
    clsObracunPlata_DAL dal;
    QStringList kodovi;
    for (const char* kod : kStopeOD) kodovi << s(kod);
    // The rates come in one read and are matched by code, so the order of the rows does not
    // matter. If a code came twice, the later row would win in uSemi.
    RecordSet procenti = dal.IzlistajProcenteElemenata(opId, kodovi);
    if (!procenti.IsOpen()) return false;
    std::map<QString, double> uSemi;
    for (procenti.MoveFirst(); !procenti.Eof(); procenti.MoveNext())
        uSemi[procenti.value(0).toString()] = Broj(procenti, "Procenat");
    // A code the scheme lacks ends the print, so after this loop f.stope holds an entry for every
    // code of kStopeOD. The fill relies on that when it calls stope.at without a check. A rate of
    // 0 or below is kept as 0 and does not end the print.
    for (const QString& kod : kodovi) {
        const auto it = uSemi.find(kod);
        if (it == uSemi.end()) {
            modOpsti::PrikaziGresku(kNaslovOD, s("U {emi obra~una nema elementa ") + kod + u'!');
            return false;
        }
        f.stope[kod] = it->second > 0 ? it->second : 0;
    }
    f.penzioner = dal.PostojiPenzionerNaObracunu(opId);
    clsObracunPlata_BUS o;
    stampaPlata::UcitajObracun(o, opId);
    const RecordSet& op = o.rsJedno;
    // A run whose Top_Id is 1 is read by itself even where a step asks for the cumulative amounts;
    // any other type, also a missing one read as 0, switches them on.
    f.kumulativno = int(Broj(op, "Top_Id")) != 1;
    f.bezNeta = modStandardneFunkcije::DajBrojPolja(op.value(s("Op_Bez_Neta"))) != 0;
    f.vrsta = Tekst(op, "Top_NAZIV").trimmed();
    f.mesec = stampaPlata::DatumPolja(op, "Op_Mesec");
    f.datumIsplate = stampaPlata::DatumPolja(op, "Op_Datum_Isplate");
    const double gornja = 5 * Broj(op, "Op_Prosecna_Plata_Ukupna");
    o.IzlistajNajmanjeZarade(opId);
    double nz = 0;
    // The first row gives the lowest wage. A closed or empty set leaves nz at 0, which the test
    // below turns into a message and the end of the print.
    if (o.rsNZ.IsOpen() && o.rsNZ.RecordCount() > 0) {
        o.rsNZ.MoveFirst();
        nz = Broj(o.rsNZ, "Nz_Iznos");
    }
    // Without it band 1 would open at 0 and take in every salary of the lowest base.
    if (!(nz > 0)) {
        modOpsti::PrikaziGresku(kNaslovOD, s("Najni`a zarada za obra~un nije uneta!"));
        return false;
    }
    // With a lowest wage of 17000 and an average of 50000 the bands are 17000 to 250000, 0 to
    // 17000, and from 250000 on with 0 written as its upper bound. The middle range comes first,
    // so S_01 holds it; the steps that use granice[0] depend on this order.
    f.granice = {{{nz, gornja}, {0, nz}, {gornja, 0}}};
    return true;
}

// How a step fills its line.
enum class Puni {
    Broj,      // head count per band of the gross pay
    PoTipu,    // S_01 the count of the employments with one flag
    Zbir22,    // S_01 the sum of 2.2.1 to 2.2.5, S_02 and S_03 0
    Izuzece,   // settles the exemption case (no line)
    Iznos,     // band sum of the element; `kumulativno` takes the run's flag; `neto` 0 without net
    Osnovica,  // the current (or, `ranije`, the earlier) base kept aside (no line)
    Doprinos,  // rate on the base, or the items' band sum in the exemption (or pensioner) case
    Zbir,      // sum of the lines
    Kopija,    // copy of the line
    Razlika,   // Ukupno and S_01 of the first line minus the second
    // The earlier layout, unrounded:
    PoStruci,        // the gross (or, `ranije`, base) band sums of the gross pay
    StopaNaRedu,     // rate on the bands of the line; Ukupno their sum
    Pojas1,          // Ukupno the gross pay of band 1 of this run
    StopaNaUkupnom,  // Ukupno the rate on the line's Ukupno
    ZbirUkupnog,     // Ukupno the sum of the lines' Ukupno
    RazlikaUkupnog,  // cumulative run only: Ukupno of the first line minus the second
};

// One step of the fill order.
struct KorakOD {
    // The number is empty for Izuzece and Osnovica, which change the state of the fill and write
    // no line. The steps hold pointers to string literals, so they stay valid for as long as the
    // program runs.
    const char* redBr;
    Puni puni;
    const char* element = nullptr;
    // These are the source lines of a step. Their order matters for the differences, where the
    // second is taken from the first, while a copy uses the first entry alone.
    std::vector<const char*> redovi{};
    bool kumulativno = false;  // Iznos: C the cumulative-run flag
    bool neto = false;         // Iznos: 0 on a no-net run
    // PoStruci gives this flag another sense: it sums OSNOVICA_DOPRINOSI in place of the gross and
    // still reads the same run, not the earlier ones.
    bool ranije = false;       // Osnovica, Doprinos: the month's earlier runs
    bool racun = false;        // Doprinos, StopaNaUkupnom, Kopija: the payee account
    bool zaokruzi = false;     // PoStruci, StopaNaRedu: whole dinars
    // The flag holds off the exemption case only; a pensioner on the run can still switch a
    // contribution that is not PIO.
    bool bezIzuzeca = false;   // Doprinos: the exemption case does not switch it
};

// The lines of the form in their fill order.
const std::vector<KorakOD>& koraciODNovi() {
    static const std::vector<KorakOD> k = [] {
        std::vector<KorakOD> v = {
            {"2.2.1", Puni::PoTipu, "Doprinosi100"},
            {"2.2.2", Puni::PoTipu, "Doprinosi80"},
            {"2.2.3", Puni::PoTipu, "PripravniciDo30"},
            {"2.2.4", Puni::PoTipu, "MladjiOd30"},
            {"2.2.5", Puni::PoTipu, "Invalidi"},
            {"", Puni::Izuzece},
            {"9.", Puni::Iznos, "BENEFICIRAN_RADNI_STAZ"},
            {"2.", Puni::Broj, "UKUPNA_BRUTO_ZARADA"},
            {"2.1", Puni::PoTipu, "NepotpunoRadnoVreme"},
            {"2.2", Puni::Zbir22, nullptr, {"2.2.1", "2.2.2", "2.2.3", "2.2.4", "2.2.5"}},
            {"1.", Puni::Iznos, "UKUPNA_BRUTO_ZARADA", {}, true, true},
            {"3.", Puni::Iznos, "OSNOVICA_DOPRINOSI", {}, true},
            {"10.", Puni::Iznos, "UKUPNA_BRUTO_ZARADA", {}, false, true},
            {"", Puni::Osnovica, "OSNOVICA_DOPRINOSI"},
        };
        // A contribution of this run gets a payee account, one of the earlier runs does not: racun
        // is the opposite of ranije.
        const auto doprinos = [&v](const char* rb, const char* el, bool ranije) {
            KorakOD x{rb, Puni::Doprinos, el};
            x.ranije = ranije;
            x.racun = !ranije;
            v.push_back(x);
        };
        doprinos("11.1.1", "RADNIK_PIO", false);
        doprinos("11.1.2", "RADNIK_ZDRAVSTVO", false);
        doprinos("11.1.3", "RADNIK_NEZAPOSLENI", false);
        doprinos("11.2.1", "POSLODAVAC_PIO", false);
        doprinos("11.2.2", "POSLODAVAC_ZDRAVSTVO", false);
        doprinos("11.2.3", "POSLODAVAC_NEZAPOSLENI", false);
        // The sums follow their details, and 11. follows 11.1 and 11.2; in another order they
        // would add lines that are still Null.
        v.push_back({"11.1", Puni::Zbir, nullptr, {"11.1.1", "11.1.2", "11.1.3"}});
        v.push_back({"11.2", Puni::Zbir, nullptr, {"11.2.1", "11.2.2", "11.2.3"}});
        v.push_back({"11.", Puni::Zbir, nullptr, {"11.1", "11.2"}});
        for (const auto& [u, iz] : {std::pair{"12.", "9."},
                                    {"14.", "11."},
                                    {"14.1", "11.1"},
                                    {"14.2", "11.2"},
                                    {"14.1.1", "11.1.1"},
                                    {"14.1.2", "11.1.2"},
                                    {"14.1.3", "11.1.3"},
                                    {"14.2.1", "11.2.1"},
                                    {"14.2.2", "11.2.2"},
                                    {"14.2.3", "11.2.3"}})
            v.push_back({u, Puni::Kopija, nullptr, {iz}});
        v.push_back({"7.", Puni::Razlika, nullptr, {"1.", "10."}});
        KorakOD ranija{"", Puni::Osnovica, "OSNOVICA_DOPRINOSI"};
        ranija.ranije = true;
        v.push_back(ranija);
        doprinos("8.1.1", "RADNIK_PIO", true);
        doprinos("8.1.2", "RADNIK_ZDRAVSTVO", true);
        doprinos("8.1.3", "RADNIK_NEZAPOSLENI", true);
        doprinos("8.2.1", "POSLODAVAC_PIO", true);
        doprinos("8.2.2", "POSLODAVAC_ZDRAVSTVO", true);
        doprinos("8.2.3", "POSLODAVAC_NEZAPOSLENI", true);
        v.push_back({"8.1", Puni::Zbir, nullptr, {"8.1.1", "8.1.2", "8.1.3"}});
        v.push_back({"8.2", Puni::Zbir, nullptr, {"8.2.1", "8.2.2", "8.2.3"}});
        v.push_back({"8.", Puni::Zbir, nullptr, {"8.1", "8.2"}});
        // The totals 4.x are put together from what is due now and what was paid before: 100 on
        // 11.1.1 and 40 on 8.1.1 give 140 on 4.1.1. In the other two layouts 4.x is calculated
        // first and 8.x is the difference.
        for (const auto& [u, a, b] : {std::tuple{"4.", "11.", "8."},
                                      {"4.1", "11.1", "8.1"},
                                      {"4.1.1", "11.1.1", "8.1.1"},
                                      {"4.1.2", "11.1.2", "8.1.2"},
                                      {"4.1.3", "11.1.3", "8.1.3"},
                                      {"4.2", "11.2", "8.2"},
                                      {"4.2.1", "11.2.1", "8.2.1"},
                                      {"4.2.2", "11.2.2", "8.2.2"},
                                      {"4.2.3", "11.2.3", "8.2.3"}})
            v.push_back({u, Puni::Zbir, nullptr, {a, b}});
        return v;
    }();
    return k;
}

// A line of a layout that builds its own lines.
struct LinijaOD {
    // The texts are plain literals here; napraviLinije passes them through s() when it builds the
    // set.
    const char* redBr;
    const char* aop;  // nullptr: none
    const char* opis;
};

// The earlier layout's 57 lines.
const std::vector<LinijaOD>& linijeODStari() {
    static const std::vector<LinijaOD> l = {
        {"I", nullptr,
         "Obra~unate zarade/naknade, osnovice za obra~un doprinosa i obra~un doprinosa"},
        {"1.", "01", "Obra~unate zarade"},
        {"2.", "02", "Broj zaposlenih/primalaca naknada"},
        {"2.1", "03", "Zaposleni sa nepunim radnim vremenom"},
        {"2.2", "04", "Zaposleni po ~lanu 45 stav 1 zakona"},
        {"2.3", "05", "Zaposleni po ~lanu 45 stav 2 zakona"},
        {"3.", "06", "Osnovica za obra~un doprinosa "},
        {"4.", "07", "Obra~unati doprinosi za socijalno osiguranje (red.br 4.1 plus red.br. 4.2)"},
        {"4.1", "08", "Iz zarada zaposlenih (red.br 4.1.1 do red.br. 4.1.3)"},
        {"4.1.1", "09", "Za PIO"},
        {"4.1.2", "10", "Za zdravstvo"},
        {"4.1.3", "11", "Za zapo{ljavanje"},
        {"4.2", "12", "Na teret poslodavca (red.br 4.2.1 do red.br. 4.2.3)"},
        {"4.2.1", "13", "Za PIO"},
        {"4.2.2", "14", "Za zdravstvo"},
        {"4.2.3", "15", "Za zapo{ljavanje"},
        {"5.", "16",
         "Broj zaposlenih za koje se pla}a doprinos za sta` osiguranja sa uve}anim trajanjem "
         "(beneficirani sta`)"},
        {"6.", "17", "Doprinos za PIO za beneficirani sta`"},
        {"II", nullptr, "Ranije ispla}eni deo zarade i pla}eni doprinosi"},
        {"7.", "18", "Ispla}eni deo zarade (red.br. 7.1. plus 7.2.)"},
        {"8.", "19", "Ukupno ispla}eni doprinosi (red.br. 8.1. plus 8.2.)"},
        {"8.1", "20", "Iz zarada zaposlenih (red.br 8.1.1 do red.br. 8.1.3)"},
        {"8.1.1", "21", "Za PIO"},
        {"8.1.2", "22", "Za zdravstvo"},
        {"8.1.3", "23", "Za zapo{ljavanje"},
        {"8.2", "24", "Na teret poslodavca (red.br 8.2.1 do red.br. 8.2.3)"},
        {"8.2.1", "25", "Za PIO"},
        {"8.2.2", "26", "Za zdravstvo"},
        {"8.2.3", "27", "Za zapo{ljavanje"},
        {"9.", "28", "Pla}eni doprinosi za PIO za beneficirani sta`"},
        {"III", nullptr, "Zarada za isplatu i doprinosi za uplatu"},
        {"10.", "29", "Zarada za isplatu (red.br. 1 minus red.br.7.)"},
        {"11.", "30", "Doprinos za uplatu (red.br. 4 minus red.br. 8. ) ve}i od nule"},
        {"11.1", "31", "Iz zarada zaposlenih (red.br. 4.1 minus red.br.8.1.)"},
        {"11.1.1", "32", "Za PIO (red.br. 4.1.1 minus red.br.8.1.1)"},
        {"11.1.2", "33", "Za zdravstvo (red.br. 4.1.2 minus red.br.8.1.2)"},
        {"11.1.3", "34", "Za zapo{ljavanje (red.br. 4.1.3 minus red.br.8.1.3)"},
        {"11.2", "35", "Na teret poslodavca (red.br. 4.2 minus red.br.8.2.)"},
        {"11.2.1", "36", "Za PIO (red.br. 4.2.1 minus red.br.8.2.1)"},
        {"11.2.2", "37", "Za zdravstvo (red.br. 4.2.2 minus red.br.8.2.2)"},
        {"11.2.3", "38", "Za zapo{ljavanje (red.br. 4.2.3 minus red.br.8.2.3)"},
        {"12.", "39", "Doprinos za uplatu PIO - za beneficirani sta` (red.br. 6 minus red.br. 9)"},
        {"13.", "40", "Vi{e spla}eni doprinosi (red.br. 13.1. plus 13.2.)"},
        {"13.1", "41", "Iz zarada zaposlenih (red.br 8.1. minus 4.1.)"},
        {"13.1.1", "42", "Za PIO (red.br 8.1.1. minus 4.1.1.)"},
        {"13.1.2", "43", "Za zdravstvo (red.br 8.1.2. minus 4.1.2.)"},
        {"13.1.3", "44", "Za zapo{ljavanje (red.br 8.1.3. minus 4.1.3.)"},
        {"13.2", "45", "Na teret poslodavca (red.br 8.2 minus 4.2.)"},
        {"13.2.1", "46", "Za PIO (red.br 8.2.1. minus 4.2.1.)"},
        {"13.2.2", "47", "Za zdravstvo (red.br 8.2.2. minus 4.2.2.)"},
        {"13.2.3", "48", "Za zapo{ljavanje (red.br 8.2.3. minus 4.2.3.)"},
        {"14.", "49", "Doprinosi za uplatu (red.br. 11. plus 13.)"},
        {"14.1", "50", "Iz zarada zaposlenih (red.br 11.1. minus 13.1.)"},
        {"14.1.1", "51", "Za PIO (red.br 11.1.1. minus 13.1.1.)"},
        {"14.1.2", "52", "Za zdravstvo (red.br 11.1.2. minus 13.1.2.)"},
        {"14.1.3", "53", "Za zapo{ljavanje (red.br 11.1.3. minus 13.1.3.)"},
        {"14.2", "54", "Na teret poslodavca (red.br 11.2. minus 13.2.)"},
        {"14.2.1", "55", "Za PIO (red.br 11.2.1. minus 13.2.1.)"},
        {"14.2.2", "56", "Za zdravstvo (red.br 11.2.2. minus 13.2.2.)"},
        {"14.2.3", "57", "Za zapo{ljavanje (red.br 11.2.3. minus 13.2.3.)"},
    };
    return l;
}

// The earlier layout's fill order.
const std::vector<KorakOD>& koraciODStari() {
    static const std::vector<KorakOD> k = [] {
        // The flags are placed differently from the newer layouts: Doprinosi80 goes to 2.2 and
        // Doprinosi100 to 2.3, while there they fill 2.2.2 and 2.2.1.
        std::vector<KorakOD> v = {
            {"1.", Puni::PoStruci, nullptr, {}, true},    {"2.", Puni::Broj, "UKUPNA_BRUTO_ZARADA"},
            {"2.1", Puni::PoTipu, "NepotpunoRadnoVreme"}, {"2.2", Puni::PoTipu, "Doprinosi80"},
            {"2.3", Puni::PoTipu, "Doprinosi100"},
        };
        KorakOD osnovica{"3.", Puni::PoStruci, nullptr, {}, true};
        osnovica.ranije = true;  // the base
        v.push_back(osnovica);
        // The rate lines on 3. and their lines to pay on 10.
        const char* const stope[][3] = {{"4.1.1", "11.1.1", "RADNIK_PIO"},
                                        {"4.1.2", "11.1.2", "RADNIK_ZDRAVSTVO"},
                                        {"4.1.3", "11.1.3", "RADNIK_NEZAPOSLENI"},
                                        {"4.2.1", "11.2.1", "POSLODAVAC_PIO"},
                                        {"4.2.2", "11.2.2", "POSLODAVAC_ZDRAVSTVO"},
                                        {"4.2.3", "11.2.3", "POSLODAVAC_NEZAPOSLENI"}};
        // The product keeps its decimals because zaokruzi is not set: 1000.50 on a band of 3. at a
        // rate of 12 gives 120.06.
        for (const auto& x : stope) v.push_back({x[0], Puni::StopaNaRedu, x[2], {"3."}});
        v.push_back({"4.1", Puni::Zbir, nullptr, {"4.1.1", "4.1.2", "4.1.3"}});
        v.push_back({"4.2", Puni::Zbir, nullptr, {"4.2.1", "4.2.2", "4.2.3"}});
        v.push_back({"4.", Puni::Zbir, nullptr, {"4.1", "4.2"}});
        v.push_back({"10.", Puni::Pojas1});
        for (const auto& x : stope) {
            KorakOD d{x[1], Puni::StopaNaUkupnom, x[2], {"10."}};
            d.racun = true;
            v.push_back(d);
        }
        v.push_back({"11.1", Puni::ZbirUkupnog, nullptr, {"11.1.1", "11.1.2", "11.1.3"}});
        v.push_back({"11.2", Puni::ZbirUkupnog, nullptr, {"11.2.1", "11.2.2", "11.2.3"}});
        v.push_back({"11.", Puni::ZbirUkupnog, nullptr, {"11.1", "11.2"}});
        // A cumulative run: 7. = 1. - 10., 8.x = 4.x - 11.x.
        const char* const razlike[][3] = {
            {"7.", "1.", "10."},          {"8.", "4.", "11."},
            {"8.1", "4.1", "11.1"},       {"8.1.1", "4.1.1", "11.1.1"},
            {"8.1.2", "4.1.2", "11.1.2"}, {"8.1.3", "4.1.3", "11.1.3"},
            {"8.2", "4.2", "11.2"},       {"8.2.1", "4.2.1", "11.2.1"},
            {"8.2.2", "4.2.2", "11.2.2"}, {"8.2.3", "4.2.3", "11.2.3"}};
        // On a run that is not cumulative these steps write nothing, and 7. and 8.x keep their
        // Null. On a cumulative one, 4.1.1 at 140 and 11.1.1 at 100 give 40 on 8.1.1.
        for (const auto& x : razlike)
            v.push_back({x[0], Puni::RazlikaUkupnog, nullptr, {x[1], x[2]}});
        return v;
    }();
    return k;
}

}  // namespace

// The variant layout's 66 lines.
const std::vector<LinijaOD>& linijeODNoviXX() {
    // RedBr and AOP run as in stavkeOD, from 01 to 61, and only wording differs. The step list can
    // therefore use the same numbers, and a line added to one table does not appear in the other
    // by itself.
    static const std::vector<LinijaOD> l = {
        {"I", nullptr,
         "Obra~unate zarade/naknade, osnovice za obra~un doprinosa i obra~un doprinosa"},
        {"1.", "01", "Obra~unate zarade"},
        {"2.", "02", "Broj zaposlenih/primalaca naknada"},
        {"2.1", "03", "Zaposleni sa nepunim radnim vremenom"},
        {"2.2", "04",
         "Zaposleni za koje se ostvaruje oslobo|enje od pla}anja doprinosa (sadr`an u red.br. 2.)"},
        {"2.2.1", "05", "Zaposleni po ~lanu 45 stav 1 Zakona (sadr`ani u red.br. 2.)"},
        {"2.2.2", "06", "Zaposleni po ~lanu 45 stav 2 Zakona (sadr`ani u red.br. 2.)"},
        {"2.2.3", "07", "Zaposleni po ~lanu 45a stav 1 Zakona (sadr`ani u red.br. 2.)"},
        {"2.2.4", "08", "Zaposleni po ~lanu 45a stav 2 Zakona (sadr`ani u red.br. 2.)"},
        {"2.2.5", "09", "Zaposleni po ~lanu 45b stav 2 Zakona (sadr`ani u red.br. 2.)"},
        {"3.", "10", "Osnovica za obra~un doprinosa "},
        {"4.", "11", "Obra~unati doprinosi za socijalno osiguranje (red.br 4.1 plus red.br. 4.2)"},
        {"4.1", "12", "Iz zarada zaposlenih (red.br 4.1.1 do red.br. 4.1.3)"},
        {"4.1.1", "13", "Za PIO"},
        {"4.1.2", "14", "Za zdravstvo"},
        {"4.1.3", "15", "Za zapo{ljavanje"},
        {"4.2", "16", "Na teret poslodavca (red.br 4.2.1 do red.br. 4.2.3)"},
        {"4.2.1", "17", "Za PIO"},
        {"4.2.2", "18", "Za zdravstvo"},
        {"4.2.3", "19", "Za zapo{ljavanje"},
        {"5.", "20",
         "Broj zaposlenih za koje se pla}a doprinos za sta` osiguranja sa uve}anim trajanjem "
         "(beneficirani sta`)"},
        {"6.", "21", "Doprinos za PIO za beneficirani sta`"},
        {"II", nullptr, "Ranije ispla}eni deo zarade i pla}eni doprinosi"},
        {"7.", "22", "Ispla}eni deo zarade (red.br. 7.1. plus 7.2.)"},
        {"8.", "23", "Ukupno ispla}eni doprinosi (red.br. 8.1. plus 8.2.)"},
        {"8.1", "24", "Iz zarada zaposlenih (red.br 8.1.1 do red.br. 8.1.3)"},
        {"8.1.1", "25", "Za PIO"},
        {"8.1.2", "26", "Za zdravstvo"},
        {"8.1.3", "27", "Za zapo{ljavanje"},
        {"8.2", "28", "Na teret poslodavca (red.br 8.2.1 do red.br. 8.2.3)"},
        {"8.2.1", "29", "Za PIO"},
        {"8.2.2", "30", "Za zdravstvo"},
        {"8.2.3", "31", "Za zapo{ljavanje"},
        {"9.", "32", "Pla}eni doprinosi za PIO za beneficirani sta`"},
        {"III", nullptr, "Zarada za isplatu i doprinosi za uplatu"},
        {"10.", "33", "Zarada za isplatu (red.br. 1 minus red.br.7.)"},
        {"11.", "34", "Doprinos za uplatu (red.br. 4 minus red.br. 8. ) ve}i od nule"},
        {"11.1", "35", "Iz zarada zaposlenih (red.br. 4.1 minus red.br.8.1.)"},
        {"11.1.1", "36", "Za PIO (red.br. 4.1.1 minus red.br.8.1.1)"},
        {"11.1.2", "37", "Za zdravstvo (red.br. 4.1.2 minus red.br.8.1.2)"},
        {"11.1.3", "38", "Za zapo{ljavanje (red.br. 4.1.3 minus red.br.8.1.3)"},
        {"11.2", "39", "Na teret poslodavca (red.br. 4.2 minus red.br.8.2.)"},
        {"11.2.1", "40", "Za PIO (red.br. 4.2.1 minus red.br.8.2.1)"},
        {"11.2.2", "41", "Za zdravstvo (red.br. 4.2.2 minus red.br.8.2.2)"},
        {"11.2.3", "42", "Za zapo{ljavanje (red.br. 4.2.3 minus red.br.8.2.3)"},
        {"12.", "43", "Doprinos za uplatu PIO - za beneficirani sta` (red.br. 6 minus red.br. 9)"},
        {"IV", "", "VI[E PLA]ENI DOPRINOSI"},
        {"13.", "44", "Vi{e spla}eni doprinosi (red.br. 13.1. plus 13.2.)"},
        {"13.1", "45", "Iz zarada zaposlenih (red.br 8.1. minus 4.1.)"},
        {"13.1.1", "46", "Za PIO (red.br 8.1.1. minus 4.1.1.)"},
        {"13.1.2", "47", "Za zdravstvo (red.br 8.1.2. minus 4.1.2.)"},
        {"13.1.3", "48", "Za zapo{ljavanje (red.br 8.1.3. minus 4.1.3.)"},
        {"13.2", "49", "Na teret poslodavca (red.br 8.2 minus 4.2.)"},
        {"13.2.1", "50", "Za PIO (red.br 8.2.1. minus 4.2.1.)"},
        {"13.2.2", "51", "Za zdravstvo (red.br 8.2.2. minus 4.2.2.)"},
        {"13.2.3", "52", "Za zapo{ljavanje (red.br 8.2.3. minus 4.2.3.)"},
        {"V", "", "IZNOS DOPRINOSA ZA UPLATU PO UMANJENJU ZA VI[E PLA]ENE DOPRINOSE "},
        {"14.", "53", "Doprinosi za uplatu (red.br. 11. plus 13.)"},
        {"14.1", "54", "Na teret zaposlenih/primalaca naknade (red.br 11.1. minus 13.1.)"},
        {"14.1.1", "55", "Za PIO (red.br 11.1.1. minus 13.1.1.)"},
        {"14.1.2", "56", "Za zdravstveno osiguranje (red.br 11.1.2. minus 13.1.2.)"},
        {"14.1.3", "57", "Za osiguranje za slu~aj nezaposlenosti (red.br 11.1.3. minus 13.1.3.)"},
        {"14.2", "58", "Na teret poslodavca (red.br 11.2. minus 13.2.)"},
        {"14.2.1", "59", "Za PIO (red.br 11.2.1. minus 13.2.1.)"},
        {"14.2.2", "60", "Za zdravstvo (red.br 11.2.2. minus 13.2.2.)"},
        {"14.2.3", "61", "Za zapo{ljavanje (red.br 11.2.3. minus 13.2.3.)"},
    };
    return l;
}

// The variant layout's fill order.
const std::vector<KorakOD>& koraciODNoviXX() {
    static const std::vector<KorakOD> k = [] {
        std::vector<KorakOD> v;
        KorakOD bruto{"1.", Puni::PoStruci, nullptr, {}, true, true};
        bruto.zaokruzi = true;
        v.push_back(bruto);
        v.push_back({"2.", Puni::Broj, "UKUPNA_BRUTO_ZARADA"});
        v.push_back({"2.1", Puni::PoTipu, "NepotpunoRadnoVreme"});
        v.push_back({"2.2.1", Puni::PoTipu, "Doprinosi100"});
        v.push_back({"2.2.2", Puni::PoTipu, "Doprinosi80"});
        v.push_back({"2.2.3", Puni::PoTipu, "PripravniciDo30"});
        v.push_back({"2.2.4", Puni::PoTipu, "MladjiOd30"});
        v.push_back({"2.2.5", Puni::PoTipu, "Invalidi"});
        // This stands after the five counts it reads and before the first contribution, which
        // needs its result.
        v.push_back({"", Puni::Izuzece});
        v.push_back({"3.", Puni::Iznos, "OSNOVICA_DOPRINOSI", {}, true});
        // Row 3 times the rate, or the items' band sums over the month; 4.1.1 always the rate.
        const char* const stope[][3] = {{"4.1.1", "11.1.1", "RADNIK_PIO"},
                                        {"4.1.2", "11.1.2", "RADNIK_ZDRAVSTVO"},
                                        {"4.1.3", "11.1.3", "RADNIK_NEZAPOSLENI"},
                                        {"4.2.1", "11.2.1", "POSLODAVAC_PIO"},
                                        {"4.2.2", "11.2.2", "POSLODAVAC_ZDRAVSTVO"},
                                        {"4.2.3", "11.2.3", "POSLODAVAC_NEZAPOSLENI"}};
        for (const auto& x : stope) {
            KorakOD d{x[0], Puni::Doprinos, x[2], {"3."}, true};
            d.bezIzuzeca = s(x[0]) == u"4.1.1";
            v.push_back(d);
        }
        v.push_back({"2.2", Puni::Zbir22, nullptr, {"2.2.1", "2.2.2", "2.2.3", "2.2.4", "2.2.5"}});
        v.push_back({"4.1", Puni::Zbir, nullptr, {"4.1.1", "4.1.2", "4.1.3"}});
        v.push_back({"4.2", Puni::Zbir, nullptr, {"4.2.1", "4.2.2", "4.2.3"}});
        v.push_back({"4.", Puni::Zbir, nullptr, {"4.1", "4.2"}});
        v.push_back({"9.", Puni::Iznos, "BENEFICIRAN_RADNI_STAZ"});
        // Without kumulativno the line covers this run alone, and without zaokruzi its sums keep
        // their decimals.
        KorakOD tekuci{"10.", Puni::PoStruci};
        tekuci.neto = true;
        v.push_back(tekuci);
        // The contributions 11.x name no source line, so they use the base this step sets aside.
        // It must run before them, or they would multiply zeros.
        v.push_back({"", Puni::Osnovica, "OSNOVICA_DOPRINOSI"});
        for (const auto& x : stope) {
            KorakOD d{x[1], Puni::Doprinos, x[2]};
            d.racun = true;
            v.push_back(d);
        }
        v.push_back({"11.1", Puni::Zbir, nullptr, {"11.1.1", "11.1.2", "11.1.3"}});
        v.push_back({"11.2", Puni::Zbir, nullptr, {"11.2.1", "11.2.2", "11.2.3"}});
        v.push_back({"11.", Puni::Zbir, nullptr, {"11.1", "11.2"}});
        v.push_back({"12.", Puni::Kopija, nullptr, {"9."}});
        const char* const razlike[][3] = {
            {"7.", "1.", "10."},          {"8.", "4.", "11."},
            {"8.1", "4.1", "11.1"},       {"8.1.1", "4.1.1", "11.1.1"},
            {"8.1.2", "4.1.2", "11.1.2"}, {"8.1.3", "4.1.3", "11.1.3"},
            {"8.2", "4.2", "11.2"},       {"8.2.1", "4.2.1", "11.2.1"},
            {"8.2.2", "4.2.2", "11.2.2"}, {"8.2.3", "4.2.3", "11.2.3"}};
        // These differences fill Ukupno alone, and only on a cumulative run; otherwise 7. and 8.x
        // stay Null. Both operands, 1. and 4.x on one side and 10. and 11.x on the other, are
        // complete by now.
        for (const auto& x : razlike)
            v.push_back({x[0], Puni::RazlikaUkupnog, nullptr, {x[1], x[2]}});
        v.push_back({"14.", Puni::Kopija, nullptr, {"11."}});
        v.push_back({"14.1", Puni::Kopija, nullptr, {"11.1"}});
        for (int i = 0; i < 3; ++i) {
            // stope gives the source line and the element, and the target number is set on the
            // next line: i = 1 copies 11.1.2 to 14.1.2. With racun set, the account is looked up
            // again after the copy, so a missing one brings its message for 14.1.2 as well as for
            // 11.1.2.
            KorakOD d{nullptr, Puni::Kopija, stope[i][2], {stope[i][1]}};
            d.redBr = i == 0 ? "14.1.1" : i == 1 ? "14.1.2" : "14.1.3";
            d.racun = true;
            v.push_back(d);
        }
        v.push_back({"14.2", Puni::Kopija, nullptr, {"11.2"}});
        // Rows 3 to 5 of stope are the employer's part, so the copies go to 14.2.1 to 14.2.3. A
        // change in the order of stope would send amounts to the wrong lines.
        for (int i = 3; i < 6; ++i) {
            KorakOD d{nullptr, Puni::Kopija, stope[i][2], {stope[i][1]}};
            d.redBr = i == 3 ? "14.2.1" : i == 4 ? "14.2.2" : "14.2.3";
            d.racun = true;
            v.push_back(d);
        }
        return v;
    }();
    return k;
}

// The form's lines as the printing class reaches them.
struct LinijeOD {
    // rs refers to the member of the printing class and does not own it. The three functions move
    // or read through that same set, so they share its one current line with the code that writes
    // through rs.
    RecordSet& rs;
    std::function<void(const QString&)> pozicioniraj;
    std::function<double(const QString&, const QString&)> vrednost;
    std::function<void(const QString&, const QString&)> kopiraj;
};

namespace {

// Fills the lines by the steps; accounts missing are warned about once per line.
class PopunaOD {
  public:
    // f_ is kept as a reference, so the frame must live longer than the fill; the printing methods
    // hold it in a local variable for that.
    PopunaOD(const OkvirOD& f, LinijeOD l) : f_(f), l_(std::move(l)) {}

    void popuni(const std::vector<KorakOD>& koraci) {
        // The codes of all steps are gathered before the first step runs. The salaries and
        // accounts are read once and kept, so a code added after that read would be missing from
        // it. The gross and the base are always on the list because PoStruci and the band limits
        // use them without naming them in the step.
        elementi_ = QStringList{s("UKUPNA_BRUTO_ZARADA"), s("OSNOVICA_DOPRINOSI")};
        for (const KorakOD& k : koraci) {
            // PoTipu is left out because its element is the name of a count field, not the code of
            // a salary element.
            if (k.element && k.puni != Puni::PoTipu && !elementi_.contains(s(k.element)))
                elementi_ << s(k.element);
            if (k.element && k.racun && !racunElementi_.contains(s(k.element)))
                racunElementi_ << s(k.element);
        }
        for (const KorakOD& k : koraci) korak(k);
    }

  private:
    // The salaries of the run (c: cumulative; ranije: the month's earlier runs, cumulative),
    // read once for every band and element.
    const ElementiPoPlatama& plate(bool c, bool ranije) {
        // Slot 0 holds this run, slot 2 the cumulative reading and slot 3 the earlier runs,
        // whatever c says; slot 1 is not reached. A reading is made when a step first asks for it
        // and is then shared by later steps.
        std::optional<ElementiPoPlatama>& e = plate_[std::size_t((ranije || c) * 2 + ranije)];
        if (!e) e = ElementiPoPlatama::Procitaj(f_.opId, c || ranije, ranije, elementi_);
        return *e;
    }
    // The element's band sums by the gross pay.
    Pojasevi zbirPoPojasu(const QString& el, bool c, bool ranije) {
        // The gross pay decides the band whatever element is summed. The bands are rounded one by
        // one, and the total is later made from them: 100.40 and 200.40 give 100 + 200 = 300,
        // although 300.80 would round to 301. The printed columns so always add up to Ukupno.
        const ElementiPoPlatama& pl = plate(c, ranije);
        Pojasevi v{};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto [donja, gornja] = f_.granice[i];
            v[i] = dinariPP(pl.Zbir(el, s("UKUPNA_BRUTO_ZARADA"), donja, gornja, f_.osnivaci));
        }
        return v;
    }
    void upisi(const QString& rb, const Pojasevi& v) {
        // A number the layout does not have leaves the set past its end, and the write is skipped.
        // Racun is not touched, so an account written before the amounts survives.
        l_.pozicioniraj(rb);
        if (l_.rs.Eof()) return;
        l_.rs.setValue(s("S_01"), v[0]);
        l_.rs.setValue(s("S_02"), v[1]);
        l_.rs.setValue(s("S_03"), v[2]);
        l_.rs.setValue(s("Ukupno"), v[0] + v[1] + v[2]);
        l_.rs.Update();
    }
    // S_01 only (S_02 and S_03 `prazne` Null, else 0), Ukupno = S_01.
    void upisiPrvu(const QString& rb, double v, bool prazne) {
        l_.pozicioniraj(rb);
        if (l_.rs.Eof()) return;
        l_.rs.setValue(s("S_01"), v);
        l_.rs.setValue(s("Ukupno"), v);
        // With prazne set, the other two columns are simply not written and keep the Null they
        // were built with.
        if (!prazne) {
            l_.rs.setValue(s("S_02"), 0.0);
            l_.rs.setValue(s("S_03"), 0.0);
        }
        l_.rs.Update();
    }
    void upisiUkupno(const QString& rb, double v) {
        l_.pozicioniraj(rb);
        if (l_.rs.Eof()) return;
        l_.rs.setValue(s("Ukupno"), v);
        l_.rs.Update();
    }
    // The run's count of the employment flag, of every flag from one read.
    int poTipu(const char* zastavica) {
        // One read returns the counts as fields of a single row, so later calls pick another field
        // from the same row. Without a row each count is 0.
        if (!tipovi_) {
            tipovi_ = sd_.IzlistajBrojZaposlenihPoTipovima(f_.opId, f_.osnivaci);
            tipovi_->MoveFirst();
        }
        return modStandardneFunkcije::ImaTekuciSlog(*tipovi_) ? int(Broj(*tipovi_, zastavica)) : 0;
    }
    // The payee account of the element, of every element of the steps from one read.
    void racun(const QString& rb, const QString& el) {
        // The map is created before the read, so a failed read leaves it empty and is not tried
        // again. emplace keeps the first account when an element has several rows.
        if (!racuni_) {
            racuni_.emplace();
            RecordSet rs = clsObracunPlata_DAL().IzlistajUplatneRacuneElemenata(
                racunElementi_, f_.vprId, f_.osnivaci, !f_.osnivaci, false, false);
            for (rs.MoveFirst(); rs.IsOpen() && !rs.Eof(); rs.MoveNext())
                racuni_->emplace(rs.value(0).toString(), Tekst(rs, "Tr_Broj"));
        }
        // A missing account does not stop the fill: the message is shown and an empty text is
        // written, so the line has an empty account, not Null. The message returns for each line
        // that lacks one.
        QString broj;
        if (const auto it = racuni_->find(el); it != racuni_->end())
            broj = it->second;
        else
            modOpsti::PrikaziPoruku(2, 2, kNaslovOD, s("Nemate uplatni ra~un!"));
        l_.pozicioniraj(rb);
        if (l_.rs.Eof()) return;
        l_.rs.setValue(s("Racun"), broj);
        l_.rs.Update();
    }

    void korak(const KorakOD& k) {
        const QString rb = s(k.redBr);
        switch (k.puni) {
            case Puni::Broj: {
                Pojasevi v{};
                // Head counts come from this run alone, also on a cumulative run, and are not
                // rounded.
                for (std::size_t i = 0; i < 3; ++i)
                    v[i] = plate(false, false)
                               .Broj(s(k.element), f_.granice[i].first, f_.granice[i].second,
                                     f_.osnivaci);
                return upisi(rb, v);
            }
            case Puni::PoTipu:
                return upisiPrvu(rb, poTipu(k.element), true);
            case Puni::Zbir22: {
                double z = 0;
                for (const char* r : k.redovi) z += l_.vrednost(s(r), s("S_01"));
                return upisiPrvu(rb, z, false);
            }
            case Puni::Izuzece:
                // One employee in any of the five exempt groups is enough. From then on the
                // contributions are summed from the items of the salaries, because a single rate
                // on the whole base would also charge those who are exempt.
                for (const char* r : {"2.2.1", "2.2.2", "2.2.3", "2.2.4", "2.2.5"})
                    izuzece_ = izuzece_ || l_.vrednost(s(r), s("Ukupno")) > 0;
                return;
            case Puni::Iznos:
                // The empty braces are three zeros, so the line shows 0 in its bands and in Ukupno
                // instead of staying Null.
                if (k.neto && f_.bezNeta) return upisi(rb, {});
                // Both flags are needed: the step must ask for cumulative amounts and the run must
                // be cumulative.
                return upisi(rb,
                             zbirPoPojasu(s(k.element), k.kumulativno && f_.kumulativno, false));
            case Puni::Osnovica:
                (k.ranije ? ranija_ : tekuca_) = zbirPoPojasu(s(k.element), false, k.ranije);
                return;
            case Puni::Doprinos: {
                const QString el = s(k.element);
                // The account and the amounts go to different fields of the line, so it makes no
                // difference that the account comes first.
                if (k.racun) racun(rb, el);
                const bool pio = el.endsWith(u"_PIO");
                // Two cases replace the rate by the summed items. An exemption does so for any
                // element unless the step forbids it; a pensioner does so for elements that do not
                // end in _PIO. With a pensioner and no exemption, RADNIK_ZDRAVSTVO is summed and
                // RADNIK_PIO still uses the rate.
                if ((izuzece_ && !k.bezIzuzeca) || (f_.penzioner && !pio))
                    return upisi(rb, zbirPoPojasu(el, k.kumulativno && f_.kumulativno, k.ranije));
                Pojasevi osnova = k.ranije ? ranija_ : tekuca_;
                // A named line replaces the base set aside. Its bands are read as written there,
                // so a rounded line gives a rounded base.
                if (!k.redovi.empty()) {  // the bands of a line
                    const char* const kolone[] = {"S_01", "S_02", "S_03"};
                    for (std::size_t i = 0; i < 3; ++i)
                        osnova[i] = l_.vrednost(s(k.redovi[0]), s(kolone[i]));
                }
                const double p = f_.stope.at(el);
                Pojasevi v{};
                // The bands are rounded separately: a base of 1004 at a rate of 12 gives 120.48
                // and is written as 120.
                for (std::size_t i = 0; i < 3; ++i) v[i] = dinariPP(osnova[i] * p / 100);
                return upisi(rb, v);
            }
            case Puni::Zbir: {
                const char* const kolone[] = {"Ukupno", "S_01", "S_02", "S_03"};
                double z[4] = {0, 0, 0, 0};
                for (const char* r : k.redovi)
                    for (int i = 0; i < 4; ++i) z[i] += l_.vrednost(s(r), s(kolone[i]));
                // The line is sought after the sums are ready. vrednost returns to the line that
                // was current before, so the move to the target has to come last, just before the
                // writing.
                l_.pozicioniraj(rb);
                if (l_.rs.Eof()) return;
                for (int i = 0; i < 4; ++i) l_.rs.setValue(s(kolone[i]), z[i]);
                l_.rs.Update();
                return;
            }
            case Puni::Kopija:
                // The copy overwrites Racun too, so the lookup has to follow it.
                l_.kopiraj(s(k.redovi[0]), rb);
                if (k.racun) racun(rb, s(k.element));
                return;
            case Puni::PoStruci: {
                if (k.neto && f_.bezNeta) return upisi(rb, {});
                Pojasevi v{};
                const QString el = s("UKUPNA_BRUTO_ZARADA");
                const bool c = k.kumulativno && f_.kumulativno;
                const ElementiPoPlatama& pl = plate(c, false);
                for (std::size_t i = 0; i < 3; ++i) {
                    const auto [donja, gornja] = f_.granice[i];
                    v[i] = pl.Zbir(k.ranije ? s("OSNOVICA_DOPRINOSI") : el, el, donja, gornja,
                                   f_.osnivaci);
                    if (k.zaokruzi) v[i] = dinariPP(v[i]);
                }
                return upisi(rb, v);
            }
            case Puni::StopaNaRedu: {
                const double p = f_.stope.at(s(k.element));
                const char* const kolone[] = {"S_01", "S_02", "S_03"};
                Pojasevi v{};
                for (std::size_t i = 0; i < 3; ++i) {
                    v[i] = l_.vrednost(s(k.redovi[0]), s(kolone[i])) * p / 100;
                    if (k.zaokruzi) v[i] = dinariPP(v[i]);
                }
                return upisi(rb, v);
            }
            case Puni::Pojas1:
                // The bounds of band 0 limit this sum, so salaries below the lowest wage or above
                // the upper bound do not enter the line.
                return upisiUkupno(
                    rb, plate(false, false)
                            .Zbir(s("UKUPNA_BRUTO_ZARADA"), s("UKUPNA_BRUTO_ZARADA"),
                                  f_.granice[0].first, f_.granice[0].second, f_.osnivaci));
            case Puni::StopaNaUkupnom:
                if (k.racun) racun(rb, s(k.element));
                return upisiUkupno(
                    rb, l_.vrednost(s(k.redovi[0]), s("Ukupno")) * f_.stope.at(s(k.element)) / 100);
            case Puni::ZbirUkupnog: {
                double z = 0;
                for (const char* r : k.redovi) z += l_.vrednost(s(r), s("Ukupno"));
                return upisiUkupno(rb, z);
            }
            case Puni::RazlikaUkupnog:
                // Leaving here keeps the line as it was built, with Null and not with 0.
                if (!f_.kumulativno) return;
                return upisiUkupno(rb, l_.vrednost(s(k.redovi[0]), s("Ukupno")) -
                                           l_.vrednost(s(k.redovi[1]), s("Ukupno")));
            case Puni::Razlika: {
                const QString a = s(k.redovi[0]), b = s(k.redovi[1]);
                // Both differences are worked out before the move to the target line. S_02 and
                // S_03 are not written and stay Null.
                const double u = l_.vrednost(a, s("Ukupno")) - l_.vrednost(b, s("Ukupno"));
                const double p = l_.vrednost(a, s("S_01")) - l_.vrednost(b, s("S_01"));
                l_.pozicioniraj(rb);
                if (l_.rs.Eof()) return;
                l_.rs.setValue(s("Ukupno"), u);
                l_.rs.setValue(s("S_01"), p);
                l_.rs.Update();
                return;
            }
        }
    }

    const OkvirOD& f_;
    LinijeOD l_;
    clsStavkePlata_DAL sd_;
    QStringList elementi_;       // the codes the steps read
    QStringList racunElementi_;  // those of the payee accounts
    // An empty optional means that nothing has been read yet; it is told apart from a read that
    // returned no rows, which is not repeated.
    std::optional<RecordSet> tipovi_;
    std::optional<std::map<QString, QString>> racuni_;  // the account number by element
    std::array<std::optional<ElementiPoPlatama>, 4> plate_;
    // This stays false until an Izuzece step runs, and then holds for the rest of the fill. The
    // object serves one print, so it is not reset.
    bool izuzece_ = false;
    Pojasevi tekuca_{}, ranija_{};
};

// The lines of a layout that builds its own, on the fields of the OD form; amounts Null.
RecordSet napraviLinije(const QVector<PoljeDefinicija>& polja, const std::vector<LinijaOD>& l) {
    // The values follow the order of the fields given by NapraviStavkeOD: number, text, AOP, then
    // Null for the four amounts and the account. A change of the fields there has to be repeated
    // here.
    RecordSet rs = RecordSet::napravi(polja);
    for (const LinijaOD& x : l)
        rs.dodajRed({s(x.redBr), s(x.opis), x.aop ? QVariant(s(x.aop)) : QVariant(), QVariant(),
                     QVariant(), QVariant(), QVariant(), QVariant()});
    rs.zavrsiUcitavanje();
    return rs;
}

// Line 3. of a no-net run.
void dodajBezIsplate(RecordSet& rs) {
    // The note is added to the text of the line, not to its amounts, and the search ends at the
    // first "3.". Calling it twice on the same set would add the note twice.
    const int i = rs.indeksPolja(s("RedBr"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (rs.value(i).toString() == u"3.") {
            rs.setValue(s("Opis"), QString(rs.value(s("Opis")).toString() + s(" (bez isplate)")));
            rs.Update();
            return;
        }
}

// rptODNovi with the payer, the month, the payment date and the run's type as given.
std::shared_ptr<report::StranicaModel> slozi(const OkvirOD& f, RecordSet& rs,
                                             const QString& vrsta) {
    // The fill and the note leave the set on some other line, so it returns to the first one
    // before the form is composed over it.
    rs.MoveFirst();
    const stampaPlata::Platilac firma = stampaPlata::UcitajPlatioca();
    report::Izvestaj r = rptODNovi::rptODNovi();
    Postavi(r, "txtFirma", firma.naziv);
    Postavi(r, "txtMaticniBroj", firma.maticniBroj);
    Postavi(r, "txtPIB", firma.pib);
    Postavi(r, "txtSediste", firma.sediste);
    Postavi(r, "txtSifraDelatnosti", firma.sifraDelatnosti);
    Postavi(r, "txtZaMesec", s("Za mesec: ") + stampaPlata::MesecObracuna(f.mesec));
    Postavi(r, "txtDatumIsplate", okvirStampe::Datum(f.datumIsplate));
    Postavi(r, "txtVrstaIsplate", vrsta);
    return r.slozi(rs);
}

}  // namespace

// The printing class's OD lines and their helpers for the fill.
class clsStampaLinijeOD {
  public:
    // The functions hold the printing class by reference and work on its own rsStavkeOD, so they
    // are valid only while st lives. Through them the fill uses the same lookup and copy rules as
    // the class itself.
    static LinijeOD linije(clsStampa& st) {
        return {st.rsStavkeOD, [&st](const QString& rb) { st.PozicionirajStavkuOD(rb); },
                [&st](const QString& rb, const QString& k) {
                    return st.DajVrednostPoRedBr(st.rsStavkeOD, rb, k);
                },
                [&st](const QString& iz, const QString& u) { st.KopirajStavkuOD(iz, u); }};
    }
};

void clsStampa::Odstampaj_OD_Novi(int& lngOpId, bool& blnOsnivaci) {
    okvirStampe::Stampaj(s("clsStampa"), s("Odstampaj_OD_Novi"), [&] {
        OkvirOD f;
        // A false result ends the print without a further message, and the lines have not been
        // built yet at that point.
        if (!pripremiOkvir(lngOpId, blnOsnivaci, f)) return;
        NapraviStavkeOD();
        // The lines must exist before the fill, because the steps look them up by number and skip
        // those they do not find.
        PopunaOD(f, clsStampaLinijeOD::linije(*this)).popuni(koraciODNovi());
        if (f.bezNeta) dodajBezIsplate(rsStavkeOD);
        auto model = slozi(f, rsStavkeOD, s(" (") + UYu(f.vrsta) + u')');
        // The lines are dropped only after slozi has composed the model from them. The class then
        // keeps no amounts of this run, and the next print builds its own set.
        rsStavkeOD = RecordSet();
        stampaPlata::PrikaziBezCekanja(std::move(model));
    });
}

void clsStampa::Odstampaj_OD_NoviXX(int& lngOpId, bool& blnOsnivaci) {
    okvirStampe::Stampaj(s("clsStampa"), s("Odstampaj_OD_NoviXX"), [&] {
        OkvirOD f;
        if (!pripremiOkvir(lngOpId, blnOsnivaci, f)) return;
        NapraviStavkeOD();
        // The set built just before serves for its field definitions; its lines are replaced by
        // those of this layout. The member itself is assigned to, so the reference taken by linije
        // on the next line refers to the new lines.
        rsStavkeOD = napraviLinije(rsStavkeOD.definicije(), linijeODNoviXX());
        PopunaOD(f, clsStampaLinijeOD::linije(*this)).popuni(koraciODNoviXX());
        if (f.bezNeta) dodajBezIsplate(rsStavkeOD);
        // The type of the run follows a semicolon here, while Odstampaj_OD_Novi puts it in
        // brackets.
        auto model = slozi(f, rsStavkeOD, s("; ") + UYu(f.vrsta));
        rsStavkeOD = RecordSet();
        stampaPlata::PrikaziBezCekanja(std::move(model));
    });
}

void clsStampa::Odstampaj_OD_Stari(int& lngOpId, bool& blnOsnivaci) {
    okvirStampe::Stampaj(s("clsStampa"), s("Odstampaj_OD_Stari"), [&] {
        OkvirOD f;
        if (!pripremiOkvir(lngOpId, blnOsnivaci, f)) return;
        NapraviStavkeOD();
        rsStavkeOD = napraviLinije(rsStavkeOD.definicije(), linijeODStari());
        PopunaOD(f, clsStampaLinijeOD::linije(*this)).popuni(koraciODStari());
        auto model = slozi(f, rsStavkeOD, s("; ") + UYu(f.vrsta));
        rsStavkeOD = RecordSet();
        // The finished model goes to the viewer through Predaj, where the two newer layouts use
        // PrikaziBezCekanja.
        okvirStampe::Predaj(std::move(model), true);
    });
}

}  // namespace zorel
