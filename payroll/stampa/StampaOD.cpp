// The lines of the OD contribution form with their helpers and its two entry points, form OD-1
// (wage compensations paid on behalf of other payers) and form NZ-1 (the wages of a run by
// employee).
#include "core/Parametri.h"
#include "core/modDatumi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/plate/clsStavkePlata_DAL.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/stampa/OsnovicaOD1.h"
#include "payroll/stampa/rptObrasciPlata.h"
#include "payroll/zarade/clsSheme_LD.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <algorithm>

namespace zorel {
namespace {

using okvirStampe::Broj;
using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

const QString kIzvorStampeOD = QStringLiteral("clsStampa");

struct StavkaOD {
    const char* redBr;
    const char* aop;  // nullptr: Null
    QString opis;
};

// The argument brings an opening bracket without its end, and the second line closes it. So
// "(red.br. 11. minus 13." and the text up to "mesec) " make one bracketed note over two lines,
// split by a lone carriage return.
QString saPovratkomOD(const char* prvi) {
    return s(prvi) + u'\r' + s("iz PP OD po kona~nom obra~unu za prethodni mesec) ");
}

// The 66 lines of the OD form, texts as the form stores them.
std::vector<StavkaOD> stavkeOD() {
    // The order here is the order in print, and RedBr is the key of the later lookups, which
    // compare it character for character. "1." with its dot and "2.1" without one must stay as
    // written, and a number may occur only once, since a search stops at its first match. The
    // steps of koraciODNovi name these same numbers.
    return {
        {"I", nullptr,
         s("Obra~unate zarade/naknade, osnovice za obra~un doprinosa i obra~un doprinosa")},
        {"1.", "01", s("Obra~unate zarade")},
        {"2.", "02", s("Broj zaposlenih/primalaca naknada")},
        {"2.1", "03", s("Zaposleni sa nepunim radnim vremenom (sadr`ani u red.br. 2.)")},
        {"2.2", "04",
         s("Zaposleni za koje se ostvaruje oslobo|enje od pla}anja doprinosa (sadr`ani u "
           "red.br. 2.)")},
        {"2.2.1", "05", s("Zaposleni po ~lanu 45 stav 1 Zakona (sadr`ani u red.br. 2.)")},
        {"2.2.2", "06", s("Zaposleni po ~lanu 45 stav 2 Zakona (sadr`ani u red.br. 2.)")},
        {"2.2.3", "07", s("Zaposleni po ~lanu 45a stav 1 Zakona (sadr`ani u red.br. 2.)")},
        {"2.2.4", "08", s("Zaposleni po ~lanu 45a stav 2 Zakona (sadr`ani u red.br. 2.)")},
        {"2.2.5", "09", s("Zaposleni po ~lanu 45b stav 2 Zakona (sadr`ani u red.br. 2.)")},
        {"3.", "10", s("Osnovica za obra~un doprinosa ")},
        {"4.", "11", s("Ukupno obra~unati doprinosi (red.br 4.1 plus red.br. 4.2)")},
        {"4.1", "12", s("Na teret zaposlenih/primalaca naknade (red.br 4.1.1 do red.br. 4.1.3)")},
        {"4.1.1", "13", s("Za PIO")},
        {"4.1.2", "14", s("Za zdravstveno osiguranje")},
        {"4.1.3", "15", s("Za osiguranje za slu~aj nezaposlenosti")},
        {"4.2", "16", s("Na teret poslodavca (red.br 4.2.1 do red.br. 4.2.3)")},
        {"4.2.1", "17", s("Za PIO")},
        {"4.2.2", "18", s("Za zdravstveno osiguranje")},
        {"4.2.3", "19", s("Za osiguranje za slu~aj nezaposlenosti")},
        {"5.", "20",
         s("Broj zaposlenih za koje se pla}a doprinos za sta` ") +
             s("osiguranja sa uve}anim trajanjem -beneficirani sta` (sadr`an u red.br. 2.)")},
        {"6.", "21", s("Doprinos za PIO za beneficirani sta`")},
        {"II", nullptr, s("Ranije ispla}eni deo zarade/naknade i pla}eni doprinosi")},
        {"7.", "22", s("Ranije ispla}eni deo zarade/naknade ")},
        {"8.", "23", s("Ukupno ispla}eni doprinosi (red.br. 8.1. plus 8.2.)")},
        {"8.1", "24", s("Na teret zaposlenih/primalaca naknade (red.br 8.1.1 do red.br. 8.1.3)")},
        {"8.1.1", "25", s("Za PIO")},
        {"8.1.2", "26", s("Za zdravstveno osiguranje")},
        {"8.1.3", "27", s("Za osiguranje za slu~aj nezaposlenosti")},
        {"8.2", "28", s("Na teret poslodavca (red.br 8.2.1 do red.br. 8.2.3)")},
        {"8.2.1", "29", s("Za PIO")},
        {"8.2.2", "30", s("Za zdravstveno osiguranje")},
        {"8.2.3", "31", s("Za osiguranje za slu~aj nezaposlenosti")},
        {"9.", "32", s("Pla}eni doprinosi za PIO za beneficirani sta`")},
        {"III", nullptr, s("Zarada za isplatu i doprinosi za uplatu")},
        {"10.", "33", s("Zarada za isplatu (red.br. 1 minus red.br.7.) ve}i od nule")},
        {"11.", "34", s("Doprinos za uplatu (red.br. 4 minus red.br. 8. ) ve}i od nule")},
        {"11.1", "35", s("Na teret zaposlenih/primalaca naknade (red.br. 4.1 minus red.br.8.1.)")},
        {"11.1.1", "36", s("Za PIO (red.br. 4.1.1 minus red.br.8.1.1)")},
        {"11.1.2", "37", s("Za zdravstvenoo osiguranje (red.br. 4.1.2 minus red.br.8.1.2)")},
        {"11.1.3", "38",
         s("Za osiguranje za slu~aj nezaposlenosti (red.br. 4.1.3 minus red.br.8.1.3)")},
        {"11.2", "39", s("Na teret poslodavca (red.br. 4.2 minus red.br.8.2.)")},
        {"11.2.1", "40", s("Za PIO (red.br. 4.2.1 minus red.br.8.2.1)")},
        {"11.2.2", "41", s("Za zdravstvenoo osiguranje (red.br. 4.2.2 minus red.br.8.2.2)")},
        {"11.2.3", "42",
         s("Za osiguranje za slu~aj nezaposlenosti (red.br. 4.2.3 minus red.br.8.2.3)")},
        {"12.", "43",
         s("Doprinos za uplatu - PIO za beneficirani sta` (red.br. 6 minus red.br. 9)")},
        {"IV", "", s("VI[E PLA]ENI DOPRINOSI")},
        {"13.", "44", s("Vi{e pla}eni doprinosi (red.br. 13.1. plus 13.2.)")},
        {"13.1", "45", s("Na teret zaposlenih/primalaca naknade (red.br 8.1. minus 4.1.)")},
        {"13.1.1", "46", s("Za PIO (red.br 8.1.1. minus 4.1.1.)")},
        {"13.1.2", "47", s("Za zdravstveno osiguranje (red.br 8.1.2. minus 4.1.2.)")},
        {"13.1.3", "48", s("Za osiguranje za slu~aj nezaposlenosti  (red.br 8.1.3. minus 4.1.3.)")},
        {"13.2", "49", s("Na teret poslodavca (red.br 8.2 minus 4.2.)")},
        {"13.2.1", "50", s("Za PIO (red.br 8.2.1. minus 4.2.1.)")},
        {"13.2.2", "51", s("Za zdravstveno osiguranje (red.br 8.2.2. minus 4.2.2.)")},
        {"13.2.3", "52", s("Za osiguranje za slu~aj nezaposlenosti  (red.br 8.2.3. minus 4.2.3.)")},
        {"V", "", s("IZNOS DOPRINOSA ZA UPLATU PO UMANJENJU ZA VI[E PLA]ENE DOPRINOSE ")},
        {"14.", "53", saPovratkomOD("Doprinosi za uplatu (red.br. 11. minus 13.")},
        {"14.1", "54",
         saPovratkomOD("Na teret zaposlenih/primalaca naknade (red.br 11.1. minus 13.1.")},
        {"14.1.1", "55", saPovratkomOD("Za PIO (red.br 11.1.1. minus 13.1.1.")},
        {"14.1.2", "56", saPovratkomOD("Za zdravstveno osiguranje (red.br 11.1.2. minus 13.1.2.")},
        {"14.1.3", "57",
         saPovratkomOD("Za osiguranje za slu~aj nezaposlenosti (red.br 11.1.3. minus 13.1.3.")},
        {"14.2", "58", saPovratkomOD("Na teret poslodavca (red.br 11.2. minus 13.2.")},
        {"14.2.1", "59", saPovratkomOD("Za PIO (red.br 11.2.1. minus 13.2.1.")},
        {"14.2.2", "60", saPovratkomOD("Za zdravstveno osiguranje  (red.br 11.2.2. minus 13.2.2.")},
        {"14.2.3", "61",
         saPovratkomOD("Za osiguranje za slu~aj nezaposlenosti (red.br 11.2.3. minus 13.2.3.")},
    };
}

// Makes the line of that number current in `rs`; none: past its last line.
void nadjiRedOD(RecordSet& rs, const QString& redBr) {
    // Callers test Eof afterwards: it is the sign that the number is missing and that there is no
    // line to write to.
    const int i = rs.indeksPolja(s("RedBr"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (rs.value(i).toString() == redBr) return;
}

// Adding 0.0 turns a negative zero into a plain one. A small negative amount such as -0.3 can
// round to negative zero, and a minus sign would then show before the 0.
double dinariOD(double v) { return ZaokruziNaParno(v, 0) + 0.0; }

// The scheme's rate of the element with that code; 0 without one.
double stopaElementaOD(clsSheme_LD& sh, const char* kod) {
    // The code gives an id, the id loads the element into sh.rsJedan, and the rate is read from
    // there. An unknown code, a failed load or an empty set ends as 0, so the contribution line
    // prints 0 and the form goes on. A later call overwrites what sh held.
    const int id = sh.DajIdPoElementu(s(kod));
    if (id <= 0 || !sh.Vidi(id) || !modStandardneFunkcije::ImaTekuciSlog(sh.rsJedan)) return 0;
    return Broj(sh.rsJedan, "Sop_Procenat");
}

void payerOD(report::Izvestaj& r, const stampaPlata::Platilac& firma) {
    Postavi(r, "txtFirma", firma.naziv);
    Postavi(r, "txtMaticniBroj", firma.maticniBroj);
    Postavi(r, "txtPIB", firma.pib);
    Postavi(r, "txtSediste", firma.sediste);
    Postavi(r, "txtSifraDelatnosti", firma.sifraDelatnosti);
}

}  // namespace

namespace stampaPlata {

// Walks the rows in order and gathers one salary at a time: a change of the id in column 0 closes
// the salary and adds its shares to the result. The rows of one salary must therefore stand next
// to each other; otherwise it would be shared out in pieces, from incomplete elements.
OsnoviceOD1 RaspodeliOsnovicuOD1(int lngOpId) {
    OsnoviceOD1 o;
    RecordSet rs = DBAccess().RunSPReturnRS(s("s_Obracuni_Plata_OD1_Elementi"),
                                            {parametri::ceo(s("@OpId"), lngOpId)});
    // procitano is not set here, which lets Odstampaj_OD_1 tell a failed read from a run whose
    // bases are 0.
    if (!rs.IsOpen()) return o;
    o.procitano = true;
    // One salary's elements: the first row of each code counts.
    struct Plata {
        // The ima flags, not the amounts, record that a code was met, so a first row of 0 also
        // blocks the later rows of that code.
        double b = 0, m = 0, s30 = 0, por = 0;
        bool imaB = false, imaM = false, imaS = false, imaP = false;
    };
    const auto dodaj = [&o](const Plata& x) {
        // The MINULI_RAD amount m is counted once: it joins BOLOVANJE_PREKO_30 when there is any,
        // otherwise BOLOVANJE_PORODILJSKO. With s30 = 300, por = 150 and m = 50, S is 350 and P is
        // 150; with s30 = 0, S is 0 and P is 200.
        const double S = x.s30 > 0 ? x.s30 + x.m : 0;
        const double P = x.por > 0 ? x.por + (S == 0 ? x.m : 0) : 0;
        // A base larger than the two amounts is shared out in their proportion: for b = 1000 with
        // P = 150 and S = 350, 300 goes to porodiljsko and 700 to bolovanje. For b = 400 the
        // amounts 150 and 350 are taken as they are. The test P + S > 0 keeps the division off
        // zero; a salary with neither kind of leave adds 0.
        if (x.b > P + S && P + S > 0) {
            o.porodiljsko += P * x.b / (P + S);
            o.bolovanje += S * x.b / (P + S);
        } else {
            o.porodiljsko += P;
            o.bolovanje += S;
        }
    };
    Plata tekuca;
    // -1 means that no salary has been started, so the first row opens one without closing
    // another. This relies on ids not being negative.
    int plt = -1;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int id = rs.value(0).toInt();
        if (id != plt) {
            if (plt >= 0) dodaj(tekuca);
            tekuca = Plata{};
            plt = id;
        }
        const QString kod = rs.value(1).toString();
        const double v = modStandardneFunkcije::DajBrojPolja(rs.value(2));
        const auto uzmi = [v](double& polje, bool& ima) {
            if (!ima) polje = v;
            ima = true;
        };
        if (kod == u"OSNOVICA_DOPRINOSI")
            uzmi(tekuca.b, tekuca.imaB);
        else if (kod == u"MINULI_RAD")
            uzmi(tekuca.m, tekuca.imaM);
        else if (kod == u"BOLOVANJE_PREKO_30")
            uzmi(tekuca.s30, tekuca.imaS);
        else if (kod == u"BOLOVANJE_PORODILJSKO")
            uzmi(tekuca.por, tekuca.imaP);
    }
    // The loop closes a salary when the next one begins, so the last one is closed here. An empty
    // set leaves plt at -1 and adds nothing.
    if (plt >= 0) dodaj(tekuca);
    return o;
}

}  // namespace stampaPlata

void clsStampa::NapraviStavkeOD() {
    // dodajRed fills these eight fields by position, here and in napraviLinije, so both must
    // follow a change of their order. Amounts and account start as Null, which keeps a line no
    // step has filled apart from a line with a computed 0.
    rsStavkeOD = RecordSet::napravi({{s("RedBr"), AdoTip::adVarChar, 10},
                                     {s("Opis"), AdoTip::adVarWChar, 200},
                                     {s("AOP"), AdoTip::adVarChar, 2},
                                     {s("Ukupno"), AdoTip::adDouble, 8},
                                     {s("S_01"), AdoTip::adDouble, 8},
                                     {s("S_02"), AdoTip::adDouble, 8},
                                     {s("S_03"), AdoTip::adDouble, 8},
                                     {s("Racun"), AdoTip::adVarWChar, 30}});
    for (const StavkaOD& x : stavkeOD())
        rsStavkeOD.dodajRed({s(x.redBr), x.opis, x.aop ? QVariant(s(x.aop)) : QVariant(),
                             QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    rsStavkeOD.zavrsiUcitavanje();
}

void clsStampa::PozicionirajStavkuOD(const QString& strRedBr) { nadjiRedOD(rsStavkeOD, strRedBr); }

void clsStampa::KopirajStavkuOD(const QString& strIz, const QString& strU) {
    // The values are taken out before the move, because the set has a single current line and the
    // target becomes it. A missing source writes four zeros and an empty account over the target;
    // a missing target changes nothing.
    PozicionirajStavkuOD(strIz);
    const bool ima = !rsStavkeOD.Eof();
    double v[4] = {0, 0, 0, 0};
    const char* const kolone[] = {"Ukupno", "S_01", "S_02", "S_03"};
    for (int i = 0; i < 4; ++i)
        if (ima) v[i] = modStandardneFunkcije::DajBrojPolja(rsStavkeOD.value(s(kolone[i])));
    const QString racun =
        ima ? modStandardneFunkcije::DajTekstPolja(rsStavkeOD.value(s("Racun"))).trimmed()
            : QString();
    PozicionirajStavkuOD(strU);
    if (rsStavkeOD.Eof()) return;
    for (int i = 0; i < 4; ++i) rsStavkeOD.setValue(s(kolone[i]), v[i]);
    // The account is copied even when empty, so an account meant for the target itself has to be
    // written after the copy.
    rsStavkeOD.setValue(s("Racun"), racun);
    rsStavkeOD.Update();
}

double clsStampa::DajVrednostPoRedBr(RecordSet& rs, const QString& strRedBr,
                                     const QString& strKolona) {
    if (!rs.IsOpen() || rs.RecordCount() == 0) return 0;
    // The place is remembered by its RedBr and found again after the read, so a caller can stand
    // on a line, read others and then write to its own. A missing line or an unknown column gives
    // 0.
    const bool naRedu = !rs.BOF() && !rs.Eof();
    const QString pre = naRedu ? rs.value(s("RedBr")).toString() : QString();
    nadjiRedOD(rs, strRedBr);
    double v = 0;
    const int k = rs.indeksPolja(strKolona);
    if (!rs.Eof() && k >= 0) v = modStandardneFunkcije::DajBrojPolja(rs.value(k));
    if (naRedu) {
        nadjiRedOD(rs, pre);
    } else {
        // A set that stood on no line, before the first or past the last, is left past the last
        // one.
        rs.MoveLast();
        rs.MoveNext();
    }
    return v;
}

void clsStampa::Odstampaj_OD_Novi_Radnici() {
    // The run goes in as 0 and is left to ResiObracun further down; the variable is there because
    // the overload takes a reference.
    int id = 0;
    Odstampaj_OD_Novi_Radnici(id);
}

void clsStampa::Odstampaj_OD_Novi_Osnivaci() {
    int id = 0;
    Odstampaj_OD_Novi_Osnivaci(id);
}

namespace {

// The OD form's print, called by name on the printing class.
void odNovi(QObject* st, int& opId, bool osnivaci) {
    // The lookup needs the exact signature text, without spaces, and finds the method only if it
    // is known to the meta-object system, as a slot or an invokable. If its parameter types
    // change, this text and the Q_ARG types below must change with them, or the print ends in
    // MeniNijeDefinisan.
    if (st->metaObject()->indexOfMethod("Odstampaj_OD_Novi(int&,bool&)") < 0)
        return modMetod::MeniNijeDefinisan();
    // The arguments travel as references, so a run settled during the print comes back to the
    // caller through opId. osnivaci is a copy of this function, so a change to it stays here.
    QMetaObject::invokeMethod(st, "Odstampaj_OD_Novi", Q_ARG(int&, opId), Q_ARG(bool&, osnivaci));
}

}  // namespace

void clsStampa::Odstampaj_OD_Novi_Radnici(int& Op_Id) { odNovi(this, Op_Id, false); }

void clsStampa::Odstampaj_OD_Novi_Osnivaci(int& Op_Id) { odNovi(this, Op_Id, true); }

void clsStampa::Odstampaj_OD_1() {
    int id = 0;
    Odstampaj_OD_1(id);
}

void clsStampa::Odstampaj_OD_1(int& Op_Id) {
    okvirStampe::Stampaj(kIzvorStampeOD, s("Odstampaj_OD_1"), [&] {
        if (!stampaPlata::ResiObracun(Op_Id)) return;
        clsObracunPlata_BUS o;
        stampaPlata::UcitajObracun(o, Op_Id);
        const stampaPlata::OsnoviceOD1 b = stampaPlata::RaspodeliOsnovicuOD1(Op_Id);
        if (!b.procitano) return;  // reported by the data access
        clsStavkePlata_DAL sd;
        clsSheme_LD sh;
        RecordSet l = rptObrasciPlata::NoviRsOD1();
        const QVariant prazno;
        // a goes to the column of BOLOVANJE_PORODILJSKO, b2 to that of BOLOVANJE_PREKO_30 and c to
        // a third one, which gets 0 on the numbered lines and Null on the heading.
        const auto red = [&l](const char* rb, const QString& opis, const QVariant& a,
                              const QVariant& b2, const QVariant& c) {
            l.dodajRed({s(rb), opis, a, b2, c});
        };
        red("I", s("IZNOS NAKNADE ZARADE, OSNOVICE DOPRINOSA I OBRA^UN DOPRINOSA"), prazno, prazno,
            prazno);
        red("1.", s("Broj zaposlenih"),
            sd.DajBrojRadnikaPoElementu(Op_Id, s("BOLOVANJE_PORODILJSKO")),
            sd.DajBrojRadnikaPoElementu(Op_Id, s("BOLOVANJE_PREKO_30")), 0.0);
        red("2.", s("Iznos obra~un zarade - osnovica"), dinariOD(b.porodiljsko),
            dinariOD(b.bolovanje), 0.0);
        const QString crlf = okvirStampe::kCrLf;
        const auto doprinos = [&](const char* rb, const char* opis, const char* kod) {
            const double st = stopaElementaOD(sh, kod);
            red(rb, s(opis), dinariOD(st * b.porodiljsko / 100), dinariOD(st * b.bolovanje / 100),
                0.0);
        };
        // The sum lines enter with Null in two columns because their addends do not exist yet.
        // They are still added here, since the order of adding is the order in print.
        red("3.",
            s("Ukupno obra~unati doprinosi za uplatu ") + crlf +
                s("(red.br. 3.1 plus red.br. 3.2)  "),
            prazno, prazno, 0.0);
        red("3.1",
            s("Na teret zaposlenih - primalaca naknade zarade ") + crlf +
                s("(red.br. 3.1.1 do red.br. 3.1.3)  "),
            prazno, prazno, 0.0);
        doprinos("3.1.1", "Za PIO ", "RADNIK_PIO");
        doprinos("3.1.2", "Za zdravstveno osiguranje ", "RADNIK_ZDRAVSTVO");
        doprinos("3.1.3", "Za nezaposlene ", "RADNIK_NEZAPOSLENI");
        red("3.2",
            s("Na teret isplatioca naknade zarade ") + crlf +
                s("(red.br. 3.2.1 do red.br. 3.2.3)  "),
            prazno, prazno, 0.0);
        doprinos("3.2.1", "Za PIO ", "POSLODAVAC_PIO");
        doprinos("3.2.2", "Za zdravstvo", "POSLODAVAC_ZDRAVSTVO");
        doprinos("3.2.3", "Za nezaposlene", "POSLODAVAC_NEZAPOSLENI");
        l.zavrsiUcitavanje();
        // The sums after the details; the sum line stays current while its addends are read.
        const std::pair<const char*, std::vector<const char*>> zbirovi[] = {
            {"3.1", {"3.1.1", "3.1.2", "3.1.3"}},
            {"3.2", {"3.2.1", "3.2.2", "3.2.3"}},
            {"3.", {"3.1", "3.2"}}};
        for (const auto& [zbir, sabirci] : zbirovi) {
            nadjiRedOD(l, s(zbir));
            for (const char* kolona : {"s_01", "s_02"}) {
                double z = 0;
                for (const char* sab : sabirci) z += DajVrednostPoRedBr(l, s(sab), s(kolona));
                l.setValue(s(kolona), z);
            }
            l.Update();
        }
        l.MoveFirst();

        const RecordSet& op = o.rsJedno;
        const stampaPlata::Platilac firma = stampaPlata::UcitajPlatioca();
        report::Izvestaj r = rptObrasciPlata::rptOD1();
        Postavi(
            r, "txtZaMesec",
            s("Za mesec: ") + stampaPlata::MesecObracuna(stampaPlata::DatumPolja(op, "Op_Mesec")));
        Postavi(r, "txtDatumIsplate",
                okvirStampe::Datum(stampaPlata::DatumPolja(op, "Op_Datum_Isplate")));
        Postavi(r, "txtVrstaIsplate", s("; ") + UYu(Tekst(op, "Top_NAZIV").trimmed()));
        payerOD(r, firma);
        okvirStampe::Predaj(r.slozi(l), true);
    });
}

void clsStampa::Odstampaj_NZ_1() {
    int id = 0;
    Odstampaj_NZ_1(id);
}

void clsStampa::Odstampaj_NZ_1(int& Op_Id) {
    okvirStampe::Stampaj(kIzvorStampeOD, s("Odstampaj_NZ_1"), [&] {
        if (!stampaPlata::ResiObracun(Op_Id)) return;
        clsStavkePlata_DAL sd;
        const auto zbir = [&](const char* kod) {
            return sd.DajVrednostElementaPoObracunu(Op_Id, s(kod));
        };
        // The three employee items are added before they are rounded, the employer's total is
        // rounded by itself, and W is the sum of the two. W limits the contributions column below.
        const double E =
            dinariOD(zbir("RADNIK_PIO") + zbir("RADNIK_ZDRAVSTVO") + zbir("RADNIK_NEZAPOSLENI"));
        const double C = dinariOD(zbir("POSLODAVAC_IZDACI"));
        const double W = E + C;
        RecordSet izvor = clsObracunPlata_DAL().IzlistajNZ1(Op_Id);
        if (!izvor.IsOpen()) okvirStampe::Neuspeh("NZ-1");

        RecordSet l = rptObrasciPlata::NoviRsNZ1();
        const auto dve = [&izvor](const char* polje) {
            return ZaokruziNaParno(Broj(izvor, polje), 2);
        };
        int broj = 0;
        double doprinosi = 0;
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            const double zarada = Broj(izvor, "Zarada");
            // The negated test leaves out zero and negative pay and a NaN as well. A skipped
            // employee takes no number, because broj grows only when a line is added.
            if (!(zarada > 0)) continue;
            const double procenat = dve("Procenat");
            const double z = dve("Zarada"), porez2 = dve("Porez"), radnik = dve("Radnik_Doprinosi"),
                         poslodavac = dve("Poslodavac_Izdaci");
            // Net pay is the gross less contributions and tax, and ukupno comes to the gross plus
            // the employer's part. With z = 1000, radnik = 180, porez2 = 80 and poslodavac = 180,
            // zaIsplatu is 740, dop 360 and ukupno 1180.
            const double zaIsplatu = ZaokruziNaParno(z - radnik - porez2, 2);
            double dop = ZaokruziNaParno(radnik + poslodavac, 2);
            const double ukupno = ZaokruziNaParno(zaIsplatu + radnik + porez2 + poslodavac, 2);
            // The running total of the column never passes the run's rounded totals.
            if (doprinosi + dop > W + 0.005) dop = ZaokruziNaParno(std::max(W - doprinosi, 0.0), 2);
            // With W = 1000 and 900.00 already used, a dop of 100.40 is cut to 100.00 and later
            // employees get 0. Rounding the running total keeps binary residue from building up
            // towards the margin of 0.005.
            doprinosi = ZaokruziNaParno(doprinosi + dop, 2);
            // The gross lands in one of three columns: 60 percent in the second, 30 in the third,
            // any other percentage in the first. procenat is already rounded to two decimals, so
            // the comparison with whole numbers holds.
            l.dodajRed(
                {++broj,
                 QString(UYu(Tekst(izvor, "FL_PREZIME")) + u' ' + UYu(Tekst(izvor, "FL_IME"))),
                 procenat != 30 && procenat != 60 ? zarada : 0.0, procenat == 60 ? zarada : 0.0,
                 procenat == 30 ? zarada : 0.0, dve("Poreska_Osnovica"), dinariOD(porez2),
                 zaIsplatu, dop, ukupno});
        }
        while (broj < 10)
            l.dodajRed({++broj, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                        QVariant(), QVariant(), QVariant(), QVariant()});
        l.zavrsiUcitavanje();

        clsObracunPlata_BUS o;
        stampaPlata::UcitajObracun(o, Op_Id);
        const stampaPlata::Platilac firma = stampaPlata::UcitajPlatioca();
        report::Izvestaj r = rptObrasciPlata::rptNZ1();
        Postavi(r, "txtVrstaIsplate",
                stampaPlata::MesecObracuna(stampaPlata::DatumPolja(o.rsJedno, "Op_Mesec")));
        Postavi(r, "txtFirma", firma.naziv);
        Postavi(r, "txtFirma2", firma.naziv);
        const stampaPlata::RacunZaPlatu racun = stampaPlata::RacunZaPlate(firma.plId, 0);
        // A missing account brings a message but does not stop the form; its field is then left
        // empty.
        if (racun.broj.isEmpty())
            modOpsti::PrikaziPoruku(4, 4, s("NZ-1"), s("Teku}i ra~un za platu nije definisan!"));
        Postavi(r, "txtTekuciRacun",
                racun.broj.isEmpty() ? QString() : racun.broj + u':' + racun.banka);
        okvirStampe::Predaj(r.slozi(l), true);
    });
}

}  // namespace zorel
