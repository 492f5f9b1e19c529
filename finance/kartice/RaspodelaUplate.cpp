/*
 * Spreads the amount of one statement or cash desk line over the partner's open items and stores
 * the result as payment links. Ucitaj must run first: it picks the side, fills rsZ with the items
 * and marks what this line already pays. Dugme and Unesi then move money between the current row
 * and the line, keeping U (the whole amount), R (allocated) and N (left) in step with the row,
 * where N = U - R. prethodni_ belongs to the current row, so Zapamti has to follow a move to
 * another one. Amounts are edited in the line's currency, but links are stored in dinars through
 * kurs().
 */
#include "finance/kartice/RaspodelaUplate.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "finance/kartice/OtvoreneStavke.h"
#include "purchasing/knjiga/clsZurKnjiga.h"

#include <QHash>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;

double r2(double x) { return ZaokruziNaParno(x, 2); }
// a <= b within half a cent.
bool najvise(double a, double b) { return a <= b + 0.005; }

// A due date without its time of day; one already at midnight stays as read.
QVariant danValute(QVariant v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime& d = *static_cast<const QDateTime*>(v.constData());
        // Both tests matter: midnight in another time specification can be a different local day,
        // so such a value goes through the conversion below.
        if (d.timeSpec() == Qt::LocalTime && d.time() == QTime(0, 0)) return v;
    }
    // startOfDay gives the first moment that exists on that day, which also holds where a clock
    // change skips midnight.
    return QVariant(v.toDateTime().date().startOfDay());
}

RecordSet praznaRaspodelaUplate() {
    using namespace AdoTip;
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    // Ucitaj writes these seventeen columns by index 0 to 16 and the document ids from 17 on, so a
    // column inserted here shifts the numbers there.
    QVector<PoljeDefinicija> p{t("Dok", adVarWChar, 40),    t("Red_Br", adInteger, 4),
                               t("Br_Dok", adVarWChar, 30), t("Datum", adDate, 8),
                               t("Valuta", adDate, 8),      t("Napomena", adVarWChar, 500),
                               t("Duguje", adDouble, 8),    t("Potrazuje", adDouble, 8),
                               t("Saldo", adDouble, 8),     t("Upl_Id", adInteger, 4),
                               t("Uplaceno", adDouble, 8),  t("Glavnica", adBoolean, 2),
                               t("Kamata", adBoolean, 2),   t("Kassa", adDouble, 8),
                               t("Upl_Iznos", adDouble, 8),  // the stored link, in dinars
                               t("Kurs", adDouble, 8),      t("Porez", adDouble, 8)};
    for (int i = 0; i < OtvoreneStavke::kBrojDokumenata; ++i)
        p.push_back(t(OtvoreneStavke::dokumenti()[i], adInteger, 4));
    return RecordSet::napravi(p);
}

}  // namespace

// Whether a row of rsZ is written by Snimi: a linked amount that changed (or went to 0), or a
// new amount.
bool RaspodelaUplate::menjaRed(double uplaceno, int uplId, double uplIznos) const {
    const double iznos = r2(kurs() * uplaceno);
    // A row without a link counts only once it has an amount, so untouched items do not make the
    // allocation look changed.
    if (uplId <= 0) return iznos > 0;
    // Only what changed is rewritten, so a stored link never drifts.
    return iznos <= 0 || std::abs(iznos - r2(uplIznos)) >= 0.005;
}

bool RaspodelaUplate::Izmenjena() const {
    if (!rsZ.IsOpen()) return false;
    // The walk uses a clone so that the current row of rsZ, to which prethodni_ belongs, stays
    // where it is.
    RecordSet rs = rsZ.Clone();
    const int iUplaceno = rs.indeksPolja(s("Uplaceno")), iUplId = rs.indeksPolja(s("Upl_Id")),
              iIznos = rs.indeksPolja(s("Upl_Iznos"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (menjaRed(DajBrojPolja(rs.value(iUplaceno)), rs.value(iUplId).toInt(),
                     DajBrojPolja(rs.value(iIznos))))
            return true;
    return false;
}

RaspodelaUplate::RaspodelaUplate(Ulaz ulaz) : u_(std::move(ulaz)) {
    // The debit decides when it is above 0, otherwise the credit is taken, and R must come from
    // the same side. A credit of 1000 with 400 already linked gives U = 1000, R = 400 and N = 600.
    U = u_.dblDuguje > 0 ? u_.dblDuguje : u_.dblPotrazuje;
    R = u_.dblDuguje > 0 ? u_.dblUplDuguje : u_.dblUplPotrazuje;
    N = U - R;
}

RaspodelaUplate::Smer RaspodelaUplate::Odredi(double duguje, double potrazuje, const QString& tup) {
    const double d = duguje - potrazuje;
    // These two codes outweigh the sign of the amount: -500 with POVDOB still goes to suppliers,
    // and 500 with POVKUP to customers. An amount of 0 without either code has no side.
    const bool povDob = tup == QLatin1String("POVDOB"), povKup = tup == QLatin1String("POVKUP");
    if ((d > 0 || povDob) && !povKup) return Smer::Dobavljaci;
    if ((d < 0 || povKup) && !povDob) return Smer::Kupci;
    return Smer::Nema;
}

// Names the column of the item that a payment raises; Dugme and Unesi change only this one, and
// Granica caps it.
QString RaspodelaUplate::strana() const { return primljeno() ? s("Potrazuje") : s("Duguje"); }

bool RaspodelaUplate::Ucitaj() {
    smer_ = Odredi(u_.dblDuguje, u_.dblPotrazuje, u_.strTupOznaka);
    // Set before the first early return, so a false result leaves an open list without rows and
    // not the items of an earlier load.
    rsZ = praznaRaspodelaUplate();
    if (smer_ == Smer::Nema) return false;
    const bool kupci = smer_ == Smer::Kupci;
    // The foreign currency lists take the statement line only; the dinar lists also take the cash
    // desk line.
    if (u_.blnDevizni) {
        if (kupci)
            uplate_.IzlistajIosInoKupcaIzbor(u_.lngPlId, u_.lngFlId, u_.lngSizId);
        else
            uplate_.IzlistajIosInoDobavljacaIzbor(u_.lngPlId, u_.lngFlId, u_.lngSizId);
    } else if (kupci) {
        uplate_.IzlistajIosKupcaIzbor(u_.lngPlId, u_.lngFlId, u_.lngSizId, u_.lngSblgId);
    } else {
        uplate_.IzlistajIosDobavljacaIzbor(u_.lngPlId, u_.lngFlId, u_.lngSizId, u_.lngSblgId);
    }
    RecordSet& izvor = uplate_.rsIOSIzbor;
    if (!izvor.IsOpen()) return false;
    const double d = r2(u_.dblDuguje - u_.dblPotrazuje);
    // The stored amounts of this line's links, read once when the first linked item comes.
    QHash<int, double> veze;
    bool vezeProcitane = false;
    const auto iznosVeze = [&](int uplId) {
        if (!vezeProcitane) {
            // Set before reading, so the two lists are read once even when they turn out to hold
            // no links.
            vezeProcitane = true;
            const auto dodaj = [&](RecordSet& rs) {
                if (!rs.IsOpen()) return;
                // A link saved here has its amount on one side and 0 on the other, so the sum
                // gives the amount whichever side it is. An id found in both lists replaces its
                // entry and is not counted twice.
                for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                    veze.insert(rs.value(s("Upl_Id")).toInt(),
                                DajBrojPolja(rs.value(s("Upl_Duguje"))) +
                                    DajBrojPolja(rs.value(s("Upl_Potrazuje"))));
            };
            if (u_.lngSizId > 0) {
                uplate_.IzlistajPoIzvodu(u_.lngSizId);
                dodaj(uplate_.rsLista);
            }
            if (u_.lngSblgId > 0) {
                uplate_.IzlistajPoBlagajni(u_.lngSblgId);
                dodaj(uplate_.rsLista);
            }
        }
        if (const auto it = veze.constFind(uplId); it != veze.constEnd())
            return std::optional<double>(*it);
        // A link in neither list is looked up by its id; if that fails too, the result is empty
        // and the row shows 0 as paid.
        uplate_.Vidi(uplId);
        if (uplate_.rsJedna.IsOpen() && !uplate_.rsJedna.Eof())
            return std::optional<double>(DajBrojPolja(uplate_.rsJedna.value(s("Upl_Duguje"))) +
                                         DajBrojPolja(uplate_.rsJedna.value(s("Upl_Potrazuje"))));
        return std::optional<double>();
    };
    // The source's columns, looked up once.
    const auto indeks = [&](const char* ime) { return izvor.indeksPolja(QLatin1String(ime)); };
    const int iDok = indeks("Dok"), iRedBr = indeks("Red_Br"), iBrDok = indeks("Br_Dok"),
              iDatum = indeks("Datum"), iValuta = indeks("Valuta"), iNapomena = indeks("Napomena"),
              iDug = indeks("Duguje"), iPot = indeks("Potrazuje"), iUpl = indeks("Upl_Id"),
              iGlavnica = indeks("Glavnica"), iKamata = indeks("Kamata"), iKassa = indeks("Kassa"),
              iKurs = indeks("Kurs"), iPorez = indeks("Porez");
    int iDokumenti[OtvoreneStavke::kBrojDokumenata];
    for (int i = 0; i < OtvoreneStavke::kBrojDokumenata; ++i)
        iDokumenti[i] = indeks(OtvoreneStavke::dokumenti()[i]);
    const int kolona = rsZ.FieldCount();
    rsZ.rezervisi(izvor.RecordCount());
    // Each kept row of the source is read once: its values are taken and moved into rsZ.
    QVector<QVariant> v;
    // A negative index stands for a column the source does not have and gives null, which becomes
    // 0 or false below. Values are moved out, so each column may be taken only once per row.
    const auto uzmi = [&](int i) { return i < 0 ? QVariant() : std::move(v[i]); };
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        izvor.uzmiRed(v);
        const double dug = DajBrojPolja(uzmi(iDug));
        const double pot = DajBrojPolja(uzmi(iPot));
        const int uplId = uzmi(iUpl).toInt();
        // An item linked to this line stays even when settled, so that its payment can be taken
        // back. Others stay only while open on the side the line pays: for a line of +500, debit
        // 100 against credit 300 is kept and 300 against 300 is dropped.
        const bool zadrzi = uplId > 0 || (d > 0 && dug < r2(pot)) || (d < 0 && dug > r2(pot));
        if (!zadrzi) continue;
        double uplaceno = 0, iznos = 0;
        if (uplId > 0)
            if (const std::optional<double> x = iznosVeze(uplId)) {
                iznos = *x;
                // Five decimals bring the dinars back unchanged: 1000 / 117.25 = 8.52878, and
                // times 117.25 that rounds to 1000.00. With two decimals, 8.53 would give 1000.14
                // and menjaRed would see a change nobody made.
                uplaceno = ZaokruziNaParno(iznos / kurs(), 5);
            }
        QVector<QVariant> red(kolona);
        red[0] = uzmi(iDok);
        red[1] = uzmi(iRedBr);
        red[2] = uzmi(iBrDok);
        red[3] = uzmi(iDatum);
        red[4] = danValute(uzmi(iValuta));
        red[5] = uzmi(iNapomena);
        red[6] = dug;
        red[7] = pot;
        red[8] = dug - pot;
        red[9] = uplId;
        red[10] = uplaceno;
        red[11] = uzmi(iGlavnica).toInt() != 0;
        red[12] = uzmi(iKamata).toInt() != 0;
        red[13] = DajBrojPolja(uzmi(iKassa));
        red[14] = iznos;
        red[15] = DajBrojPolja(uzmi(iKurs));
        red[16] = DajBrojPolja(uzmi(iPorez));
        for (int i = 0; i < OtvoreneStavke::kBrojDokumenata; ++i)
            red[17 + i] = uzmi(iDokumenti[i]).toInt();
        rsZ.dodajRed(std::move(red));
    }
    // Its values are taken: the source is let go.
    izvor = RecordSet();
    rsZ.zavrsiUcitavanje();
    // The cursor ends on the last item, and Zapamti must follow so that prethodni_ holds that
    // row's amount.
    if (rsZ.RecordCount() > 0) rsZ.MoveLast();
    Zapamti();
    return true;
}

void RaspodelaUplate::Zapamti() {
    // Without a current row the remembered amount is 0, which avoids reading a value past either
    // end of the list.
    prethodni_ =
        rsZ.IsOpen() && !rsZ.Eof() && !rsZ.BOF() ? DajBrojPolja(rsZ.value(s("Uplaceno"))) : 0.0;
}

double RaspodelaUplate::Granica() {
    const double dug = DajBrojPolja(rsZ.value(s("Duguje")));
    // For money paid out the cap is the item's full credit; a cash discount lowers the cap only
    // for money received.
    if (!primljeno()) return DajBrojPolja(rsZ.value(s("Potrazuje")));
    const double kassa = DajBrojPolja(rsZ.value(s("Kassa")));
    const QVariant valuta = rsZ.value(s("Valuta"));
    // The discount needs a due date and a statement date no later than it; payment on the due day
    // itself still earns it.
    if (kassa <= 0 || valuta.isNull() || u_.dtDatumIzvoda.date() > valuta.toDateTime().date())
        return dug;
    if (sesija().blnKassaBezPDV) {
        // The invoice's tax, read with the list (in dinars; a foreign list is in the invoice's
        // currency).
        double porez = DajBrojPolja(rsZ.value(s("Porez")));
        const double k = DajBrojPolja(rsZ.value(s("Kurs")));
        if (u_.blnDevizni && k > 0) porez /= k;
        // The discount applies to the amount without tax: 1200 with tax 200 and 2 percent gives
        // 1200 - 1000 * 2 / 100 = 1180. On the full amount, as in the return below, it would be
        // 1176.
        return dug - (dug - porez) * kassa / 100;
    }
    return (100 - kassa) * dug / 100;
}

void RaspodelaUplate::postaviSaldo() {
    // Closes each accepted edit: the balance follows the two sides, Update stores the row, and
    // Zapamti makes the new amount the starting point for the next Unesi.
    rsZ.setValue(s("Saldo"),
                 DajBrojPolja(rsZ.value(s("Duguje"))) - DajBrojPolja(rsZ.value(s("Potrazuje"))));
    rsZ.Update();
    Zapamti();
}

void RaspodelaUplate::Dugme() {
    if (!rsZ.IsOpen() || rsZ.Eof() || rsZ.BOF() || (!primljeno() && !isplaceno())) return;
    const QString st = strana();
    const double uplaceno = DajBrojPolja(rsZ.value(s("Uplaceno")));
    const double raste = DajBrojPolja(rsZ.value(st));
    // The button is a switch: a row with an amount gives all of it back to the line, and a row
    // without one takes as much as it can.
    if (uplaceno > 0) {
        rsZ.setValue(st, raste - uplaceno);
        R -= uplaceno;
        N += uplaceno;
        rsZ.setValue(s("Uplaceno"), 0.0);
    } else {
        // Never below 0: an item already paid past its cap takes nothing.
        const double iznos = std::max(0.0, std::min(Granica() - raste, N));
        // The row takes the smaller of what it lacks and what the line has left: cap 1180, already
        // 300 and N = 600 give min(880, 600) = 600, after which N is 0.
        rsZ.setValue(s("Uplaceno"), iznos);
        rsZ.setValue(st, raste + iznos);
        R += iznos;
        N = U - R;
    }
    postaviSaldo();
}

bool RaspodelaUplate::Unesi(double novo) {
    if (!rsZ.IsOpen() || rsZ.Eof() || rsZ.BOF()) return false;
    const QString st = strana();
    const double raste = DajBrojPolja(rsZ.value(st));
    // The row's side and R already contain the old amount, so only the difference is applied:
    // going from 400 to 250 changes both by -150.
    const double d = novo - prethodni_;
    // The new amount may not be negative, may not push the item over its cap, and may not allocate
    // more than the line holds; half a cent is allowed on both limits for rounding.
    const bool prima = (primljeno() || isplaceno()) && novo >= 0 && najvise(raste + d, Granica()) &&
                       najvise(r2(R) + d, r2(U));
    if (!prima) {
        // A refusal puts back only Uplaceno, as the row's side, R and N have not been touched yet.
        rsZ.setValue(s("Uplaceno"), prethodni_);
        rsZ.Update();
        return false;
    }
    rsZ.setValue(s("Uplaceno"), novo);
    rsZ.setValue(st, raste + d);
    R += d;
    N = U - R;
    postaviSaldo();
    return true;
}

bool RaspodelaUplate::Snimi() {
    struct Upis {
        int uplId;
        double iznos;  // in dinars; 0 deletes the link
        DokumentUplate dok;
        bool glavnica, kamata;
        bool pdv;  // the incoming invoice enters the VAT records at the line's date
    };
    std::vector<Upis> upisi;
    // The sign of the line decides which of the two amount arguments of a link is filled; the
    // other one is passed as 0.
    const bool prima = r2(u_.dblDuguje - u_.dblPotrazuje) < 0;
    RecordSet rs = rsZ.Clone();
    const auto indeks = [&](const char* ime) { return rs.indeksPolja(QLatin1String(ime)); };
    const int iUplaceno = indeks("Uplaceno"), iUplId = indeks("Upl_Id"),
              iIznos = indeks("Upl_Iznos"), iGlavnica = indeks("Glavnica"),
              iKamata = indeks("Kamata"), iDug = indeks("Duguje"), iPot = indeks("Potrazuje"),
              iRedBr = indeks("Red_Br");
    int iDokumenti[OtvoreneStavke::kBrojDokumenata];
    for (int i = 0; i < OtvoreneStavke::kBrojDokumenata; ++i)
        iDokumenti[i] = indeks(OtvoreneStavke::dokumenti()[i]);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int uplId = rs.value(iUplId).toInt();
        const double uplaceno = DajBrojPolja(rs.value(iUplaceno));
        // A row without a link or an amount writes nothing.
        if (uplId <= 0 && uplaceno == 0) continue;
        const double iznos = r2(kurs() * uplaceno);
        // The same test as in Izmenjena, so a list reported as unchanged writes no links.
        if (!menjaRed(uplaceno, uplId, DajBrojPolja(rs.value(iIznos)))) continue;
        if (uplId > 0) {
            // An existing link keeps its document, so its id and new amount are enough; a negative
            // amount is raised to 0, which means delete.
            upisi.push_back({uplId, std::max(iznos, 0.0), {}, false, false, false});
            continue;
        }
        Upis w{0, iznos, {}, rs.value(iGlavnica).toBool(), rs.value(iKamata).toBool(), false};
        // Pointer i receives the column dokumenti()[i], so this order must match that array
        // exactly or the payment is tied to the wrong kind of document.
        int* ids[] = {&w.dok.zurId, &w.dok.zirId, &w.dok.pisId, &w.dok.zuprId, &w.dok.ziprId,
                      &w.dok.pazId, &w.dok.zuaId, &w.dok.ziaId, &w.dok.zimId,  &w.dok.rataId,
                      &w.dok.kreId, &w.dok.zokId, &w.dok.zatvId};
        for (int i = 0; i < OtvoreneStavke::kBrojDokumenata; ++i)
            *ids[i] = rs.value(iDokumenti[i]).toInt();
        // Asked only for a new link on an incoming invoice in foreign currency that this payment
        // brings to a balance of 0 after rounding. A No still saves the link and only leaves the
        // invoice's VAT date alone.
        if (u_.blnDevizni && w.dok.zurId > 0 &&
            r2(DajBrojPolja(rs.value(iDug)) - DajBrojPolja(rs.value(iPot))) == 0 &&
            r2(uplaceno) > 0)
            w.pdv = Poruke::PrikaziPoruku(3, 3, s("Izvod"),
                                          s("Ra~un br. ") + rs.value(iRedBr).toString() +
                                              s(" je pla}en i treba da u|e u PDV evidenciju.")) ==
                    Poruke::IzlazDa;
        upisi.push_back(w);
    }
    try {
        // Opened after all questions have been answered, so no transaction stays open while the
        // user decides.
        Transakcija t;
        for (const Upis& w : upisi) {
            bool ok = true;
            if (w.uplId > 0 && w.iznos <= 0) {
                ok = uplate_.Brisi(w.uplId);
            } else if (w.uplId > 0) {
                ok = prima ? uplate_.Izmeni(w.uplId, 0, w.iznos)
                           : uplate_.Izmeni(w.uplId, w.iznos, 0);
            } else {
                if (w.pdv) {
                    clsZurKnjiga knjiga;
                    // The invoice changes in the same transaction as its link. A failed load or
                    // change leaves ok false, and the short circuits then skip the steps after it.
                    ok = knjiga.PostaviSvojstva(w.dok.zurId);
                    knjiga.datDatumPDV = u_.dtDatumIzvoda;
                    ok = ok && knjiga.Izmeni(w.dok.zurId) > 0;
                }
                ok = ok && uplate_.Dodaj(u_.lngSizId, u_.lngSblgId, w.dok, prima ? 0 : w.iznos,
                                         prima ? w.iznos : 0, w.glavnica, w.kamata) > 0;
            }
            // A refusal reported by a return value is turned into an exception, so that it leaves
            // the block before Potvrdi just as a database error does.
            if (!ok) throw Greska(s("F_IOS_Izbor"), s("Uplata nije snimljena."));
        }
        t.Potvrdi();
    } catch (const std::exception&) {
        // rsZ has not been altered by the attempt, so the user's allocation is still there to be
        // saved again.
        Poruke::PrikaziGresku(s("IOS"), s("Gre{ka pri snimanju uplata. Ni{ta nije snimljeno."));
        return false;
    }
    // The ids of new links are not written back into rsZ; they arrive with the next Ucitaj, which
    // has to run before another save of the same line.
    blnBiloIzmena = true;
    return true;
}

}  // namespace zorel
