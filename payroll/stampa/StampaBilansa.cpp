// The balance sheet and the income statement of clsStampa, each also in the layout for
// brokerage firms: the lines of payroll/stampa/RedoviBilansa.cpp filled from the ledger's
// balances by account prefix, corrected, rounded, summed and printed on rptBilansUspeha.
#include "core/Izbori.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "ledger/konta/clsKonta.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "payroll/clsStampa.h"
#include "payroll/stampa/Bilansi.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/stampa/rptBilansUspeha.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zorel {
namespace {

using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

// The signed balances of one column by account, read once; a prefix's balance is the sum over
// the accounts whose number begins with it (as the prefix query compares, its first eight
// characters), in cents.
class SaldaKolone {
  public:
    // Copies accounts and balances out of the list of k, so the same object can then be used to
    // read another column.
    SaldaKolone(clsKonta& k, int godina, const QDateTime& od, const QDateTime& doDana, bool ps,
                bool bezZG) {
        // A failed read has been reported; every balance of the column counts as 0.
        if (!k.IzlistajSaldaPoKontima(godina, od, doDana, ps, bezZG)) return;
        RecordSet& l = k.rsLista;
        for (l.MoveFirst(); !l.Eof(); l.MoveNext())
            konta_.emplace_back(Tekst(l, "Kon_Konto"), okvirStampe::Broj(l, "Saldo"));
    }
    double saldo(const QString& prefiks) const {
        // A longer prefix is cut, so 0123456789 matches every account that begins with 01234567.
        const QString p = prefiks.left(8);
        double z = 0;
        for (const auto& [konto, saldo] : konta_)
            if (konto.startsWith(p)) z += saldo;
        // Adding 0.0 turns a negative zero into a plain one, so no minus sign can show on an empty
        // amount.
        return ZaokruziNaParno(z, 2) + 0.0;
    }

  private:
    std::vector<std::pair<QString, double>> konta_;
};

// A formula's kind and its signed operands ("konta 01 - 012" gives "konta", {+01, -012}).
struct Formula {
    QString vrsta;
    std::vector<std::pair<int, QString>> clanovi;
};

// The first word is the kind, the rest are operands. A sign holds until the next one: "konta 01 02
// - 03 04" gives +01, +02, -03, -04. An empty text gives an empty kind and no operands.
Formula formula(const char* iznos) {
    const QStringList delovi = QString::fromLatin1(iznos).split(u' ', Qt::SkipEmptyParts);
    Formula f;
    if (delovi.isEmpty()) return f;
    f.vrsta = delovi[0];
    int znak = 1;
    for (int i = 1; i < delovi.size(); ++i) {
        if (delovi[i] == u"+")
            znak = 1;
        else if (delovi[i] == u"-")
            znak = -1;
        else
            f.clanovi.emplace_back(znak, delovi[i]);
    }
    return f;
}

// The kinds duguje and potrazuje use the first operand only, which must exist, and keep one side
// of its balance: a balance of 500 gives 500 for duguje and 0 for potrazuje, and -500 gives the
// reverse.
double iznosKonta(const Formula& f, const SaldaKolone& salda) {
    double z = 0;
    if (f.vrsta == u"duguje" || f.vrsta == u"potrazuje") {
        const double saldo = salda.saldo(f.clanovi.at(0).second);
        z = f.vrsta == u"duguje" ? saldo : -saldo;
        return std::max(z, 0.0);
    }
    // Each balance enters by its absolute value and the formula alone decides the sign: with 1000
    // on 02 and -300 on 03, "konta 02 - 03" gives 700.
    for (const auto& [znak, prefiks] : f.clanovi) z += znak * std::fabs(salda.saldo(prefiks));
    return ZaokruziNaParno(z, 2) + 0.0;
}

// Lines of the remaining kinds do not read the ledger; they start at 0 and may be filled later as
// sums of other lines.
bool jesteKonta(const Formula& f) {
    return f.vrsta == u"konta" || f.vrsta == u"duguje" || f.vrsta == u"potrazuje";
}

// The row of that AOP current; false when there is none.
bool naAOP(RecordSet& rs, const QString& aop) {
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (Tekst(rs, "AOP").trimmed() == aop) return true;
    return false;
}

const QString kIzvorBilansa = QStringLiteral("clsStampa");

}  // namespace

// The order of the steps matters: ledger lines first, then corrections and rounding, then the
// sums, and the change to thousands last. The year of the end date picks the balances and the
// corrections.
RecordSet clsStampa::NapraviBilans(const bilansi::Obrazac& o, const QDateTime& dtOd,
                                   const QDateTime& dtDo, bool blnPoDatumuKnjizenja,
                                   bool blnPuniIznosi) {
    const int godina = dtDo.date().year();
    clsKonta k;
    k.blnPoDatumuKnjizenja = blnPoDatumuKnjizenja;
    // The two columns are read with the same period and differ only in the flag before the last
    // argument.
    const SaldaKolone tg(k, godina, dtOd, dtDo, false, o.bezZG);
    const SaldaKolone pg(k, godina, dtOd, dtDo, true, o.bezZG);
    RecordSet rs = bilansi::PrazanBilans();
    for (const bilansi::RedBilansa& r : o.redovi) {
        const Formula f = formula(r.iznos);
        const bool konta = jesteKonta(f);
        rs.dodajRed({QString::fromLatin1(r.grupa), QString::fromLatin1(r.pozicija),
                     QString::fromLatin1(r.aop), QString::fromLatin1(r.napomena),
                     konta ? iznosKonta(f, tg) : 0.0, konta ? iznosKonta(f, pg) : 0.0});
    }
    rs.zavrsiUcitavanje();
    // Runs before the sums so that totals agree with the printed lines: two lines of 1,400 become
    // 1,000 each and their sum 2,000, where rounding the sum of 2,800 would print 3,000.
    PrimeniIspravkePozicija(rs, godina, blnPuniIznosi);
    // The sum lines in their order, each column by itself; a sum sees the sums before it.
    for (const QString& aop : QString::fromLatin1(o.zbirovi).split(u' ', Qt::SkipEmptyParts)) {
        const auto red = std::find_if(o.redovi.begin(), o.redovi.end(),
                                      [&](const bilansi::RedBilansa& r) { return aop == r.aop; });
        // A code listed among the sums but without a line in this layout is passed over.
        if (red == o.redovi.end()) continue;
        const Formula f = formula(red->iznos);
        double zbirTG = 0, zbirPG = 0;
        for (const auto& [znak, clan] : f.clanovi) {
            // The operands are AOP codes here, not account prefixes, and are read from the rows
            // already filled.
            zbirTG += znak * DajIznosTGPoAOP(rs, clan);
            zbirPG += znak * DajIznosPGPoAOP(rs, clan);
        }
        // This kind does not go below zero, each column by itself: 500 - 800 prints 0, while the
        // other kinds keep -300.
        if (f.vrsta == u"zbir+") {
            zbirTG = std::max(zbirTG, 0.0);
            zbirPG = std::max(zbirPG, 0.0);
        }
        // Makes the sum's row current for the two writes below.
        if (!naAOP(rs, aop)) continue;
        rs.setValue(s("Iznos_TG"), ZaokruziNaParno(zbirTG, 2) + 0.0);
        rs.setValue(s("Iznos_PG"), ZaokruziNaParno(zbirPG, 2) + 0.0);
        rs.Update();  // the next sums read it through their own cursors
    }
    // The lines are already whole thousands and the sums are built from them, so this division
    // only changes the unit.
    if (!blnPuniIznosi) PretvoriUHiljade(rs);
    rs.MoveFirst();
    return rs;
}

void clsStampa::StampajBilans(const bilansi::Obrazac& o) {
    okvirStampe::Stampaj(kIzvorBilansa, QLatin1String(o.clan), [&] {
        izbori::Dana& d = izbori::dana();
        d.strTip = s("1100");
        // The choice object is shared and may hold an earlier answer, so the flag is cleared
        // before the dialog is shown.
        d.blnIzbor = false;
        izbori::Prikazi(d);
        if (!d.blnIzbor) return;
        // Copied out of the shared object, so the values stay fixed for the rest of the print.
        const QDateTime od = d.dtOd, doDana = d.dtDo;
        bool poKnjizenju = false, puni = false;
        // The layouts for brokers ask about full amounts and go by document date; the others ask
        // which date counts and print in thousands.
        if (o.zaBrokere) {
            puni = stampaPlata::Pitaj(s(" Bilans stanja"), s("@elite li pune iznose ?"));
        } else {
            izbori::Opcije& op = izbori::opcije();
            op.lngBrojOpcija = 2;
            op.strNaziv1 = s("Po datumu dokumenta");
            op.strNaziv2 = s("Po datumu knji`enja");
            op.lngOpcija = 0;
            izbori::Prikazi(op);
            // Only the second option selects the booking date; every other value, the preset 0
            // included, means the document date.
            poKnjizenju = op.lngOpcija == 2;
        }
        const RecordSet redovi = NapraviBilans(o, od, doDana, poKnjizenju, puni);

        const RecordSet pl = modStampa::PravnoLiceFirme();
        // Every header text below is read from the current row of this set.
        if (!pl.IsOpen() || pl.RecordCount() == 0) okvirStampe::Neuspeh("Pravno lice firme");
        report::Izvestaj r = rptBilansUspeha::napravi();
        Postavi(r, "txtFirma", UYu(Tekst(pl, "Pl_Naziv")));
        Postavi(r, "txtMaticniBroj", UYu(Tekst(pl, "Pl_Maticni_Broj")));
        Postavi(r, "txtPIB", UYu(Tekst(pl, "Pl_PIB")));
        Postavi(r, "txtSediste",
                UYu(Tekst(pl, "MES_NAZIV")) + s(",  ") + UYu(Tekst(pl, "Pl_Adresa")));
        Postavi(r, "txtSifraDelatnosti", UYu(Tekst(pl, "Pl_Sifra_Delatnosti")));
        clsTekuciRacun tr;
        tr.Izlistaj(int(okvirStampe::Broj(pl, "Pl_Id")), 0);
        RecordSet& racuni = tr.rsLista;
        const bool imaRacun = racuni.IsOpen() && racuni.RecordCount() > 0;
        if (imaRacun) racuni.MoveFirst();
        // The first listed account is printed, or a blank when the firm has none.
        Postavi(r, "txtTR", imaRacun ? s("teku}i ra~un: ") + Tekst(racuni, "Tr_Broj") : s(" "));
        // The balance sheet states its end day, the other statement the whole period. The period
        // shows the year once, from the end date: "u periodu od 01.01 do 31.12 2023 godine".
        if (o.stanje) {
            Postavi(r, "txtNaslov", s("BILANS STANJA"));
            Postavi(r, "txtDatum", s("Na dan: ") + okvirStampe::KratakDatum(doDana) + s(".g."));
        } else {
            Postavi(r, "txtDatum",
                    s("u periodu od ") + od.toString(s("dd.MM")) + s(" do ") +
                        doDana.toString(s("dd.MM")) + u' ' + QString::number(doDana.date().year()) +
                        s(" godine "));
        }
        if (puni) Postavi(r, "lblJedinica", s("-  u dinarima  -"));
        // Whole and decimal fields exist side by side in the layout; exactly one pair is shown,
        // according to the unit chosen.
        for (const char* ime : {"fldTGCeli", "fldPGCeli"}) okvirStampe::Prikazi(r, ime, !puni);
        for (const char* ime : {"fldTGDecimalni", "fldPGDecimalni"})
            okvirStampe::Prikazi(r, ime, puni);
        okvirStampe::Predaj(r.slozi(redovi), true);
    });
}

void clsStampa::Odstampaj_Bilans_Stanja() { StampajBilans(bilansi::kBilansStanja); }

void clsStampa::Odstampaj_Bilans_Stanja_Za_Brokere() {
    StampajBilans(bilansi::kBilansStanjaZaBrokere);
}

void clsStampa::Odstampaj_Bilans_Uspeha() { StampajBilans(bilansi::kBilansUspeha); }

void clsStampa::Odstampaj_Bilans_Uspeha_Za_Brokere() {
    StampajBilans(bilansi::kBilansUspehaZaBrokere);
}

}  // namespace zorel
