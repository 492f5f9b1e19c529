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

RecordSet praznaRaspodelaUplate() {
    using namespace AdoTip;
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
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

// Whether the current row of a clone of rsZ is written by Snimi: a linked amount that changed
// (or went to 0), or a new amount.
bool RaspodelaUplate::menjaRed(const RecordSet& rs) const {
    const double iznos = r2(kurs() * DajBrojPolja(rs.value(s("Uplaceno"))));
    if (rs.value(s("Upl_Id")).toInt() <= 0) return iznos > 0;
    // Only what changed is rewritten, so a stored link never drifts.
    return iznos <= 0 || std::abs(iznos - r2(DajBrojPolja(rs.value(s("Upl_Iznos"))))) >= 0.005;
}

bool RaspodelaUplate::Izmenjena() const {
    if (!rsZ.IsOpen()) return false;
    RecordSet rs = rsZ.Clone();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (menjaRed(rs)) return true;
    return false;
}

RaspodelaUplate::RaspodelaUplate(Ulaz ulaz) : u_(std::move(ulaz)) {
    U = u_.dblDuguje > 0 ? u_.dblDuguje : u_.dblPotrazuje;
    R = u_.dblDuguje > 0 ? u_.dblUplDuguje : u_.dblUplPotrazuje;
    N = U - R;
}

RaspodelaUplate::Smer RaspodelaUplate::Odredi(double duguje, double potrazuje, const QString& tup) {
    const double d = duguje - potrazuje;
    const bool povDob = tup == QLatin1String("POVDOB"), povKup = tup == QLatin1String("POVKUP");
    if ((d > 0 || povDob) && !povKup) return Smer::Dobavljaci;
    if ((d < 0 || povKup) && !povDob) return Smer::Kupci;
    return Smer::Nema;
}

QString RaspodelaUplate::strana() const { return primljeno() ? s("Potrazuje") : s("Duguje"); }

bool RaspodelaUplate::Ucitaj() {
    smer_ = Odredi(u_.dblDuguje, u_.dblPotrazuje, u_.strTupOznaka);
    rsZ = praznaRaspodelaUplate();
    if (smer_ == Smer::Nema) return false;
    const bool kupci = smer_ == Smer::Kupci;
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
            vezeProcitane = true;
            const auto dodaj = [&](RecordSet& rs) {
                if (!rs.IsOpen()) return;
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
        uplate_.Vidi(uplId);
        if (uplate_.rsJedna.IsOpen() && !uplate_.rsJedna.Eof())
            return std::optional<double>(DajBrojPolja(uplate_.rsJedna.value(s("Upl_Duguje"))) +
                                         DajBrojPolja(uplate_.rsJedna.value(s("Upl_Potrazuje"))));
        return std::optional<double>();
    };
    // The source's columns, looked up once.
    const auto indeks = [&](const char* ime) { return izvor.indeksPolja(QLatin1String(ime)); };
    const auto polje = [&](int i) { return i < 0 ? QVariant() : izvor.value(i); };
    const int iDok = indeks("Dok"), iRedBr = indeks("Red_Br"), iBrDok = indeks("Br_Dok"),
              iDatum = indeks("Datum"), iValuta = indeks("Valuta"), iNapomena = indeks("Napomena"),
              iDug = indeks("Duguje"), iPot = indeks("Potrazuje"), iUpl = indeks("Upl_Id"),
              iGlavnica = indeks("Glavnica"), iKamata = indeks("Kamata"), iKassa = indeks("Kassa"),
              iKurs = indeks("Kurs"), iPorez = indeks("Porez");
    int iDokumenti[OtvoreneStavke::kBrojDokumenata];
    for (int i = 0; i < OtvoreneStavke::kBrojDokumenata; ++i)
        iDokumenti[i] = indeks(OtvoreneStavke::dokumenti()[i]);
    rsZ.rezervisi(izvor.RecordCount());
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        const double dug = DajBrojPolja(polje(iDug));
        const double pot = DajBrojPolja(polje(iPot));
        const int uplId = polje(iUpl).toInt();
        const bool zadrzi = uplId > 0 || (d > 0 && dug < r2(pot)) || (d < 0 && dug > r2(pot));
        if (!zadrzi) continue;
        double uplaceno = 0, iznos = 0;
        if (uplId > 0)
            if (const std::optional<double> v = iznosVeze(uplId)) {
                iznos = *v;
                uplaceno = ZaokruziNaParno(iznos / kurs(), 5);
            }
        const QVariant valuta = polje(iValuta);
        QVector<QVariant> red{
            polje(iDok),
            polje(iRedBr),
            polje(iBrDok),
            polje(iDatum),
            valuta.isNull() ? QVariant() : QVariant(valuta.toDateTime().date().startOfDay()),
            polje(iNapomena),
            dug,
            pot,
            dug - pot,
            uplId,
            uplaceno,
            polje(iGlavnica).toInt() != 0,
            polje(iKamata).toInt() != 0,
            DajBrojPolja(polje(iKassa)),
            iznos,
            DajBrojPolja(polje(iKurs)),
            DajBrojPolja(polje(iPorez))};
        red.reserve(red.size() + OtvoreneStavke::kBrojDokumenata);
        for (int i : iDokumenti) red.push_back(polje(i).toInt());
        rsZ.dodajRed(std::move(red));
    }
    rsZ.zavrsiUcitavanje();
    if (rsZ.RecordCount() > 0) rsZ.MoveLast();
    Zapamti();
    return true;
}

void RaspodelaUplate::Zapamti() {
    prethodni_ =
        rsZ.IsOpen() && !rsZ.Eof() && !rsZ.BOF() ? DajBrojPolja(rsZ.value(s("Uplaceno"))) : 0.0;
}

double RaspodelaUplate::Granica() {
    const double dug = DajBrojPolja(rsZ.value(s("Duguje")));
    if (!primljeno()) return DajBrojPolja(rsZ.value(s("Potrazuje")));
    const double kassa = DajBrojPolja(rsZ.value(s("Kassa")));
    const QVariant valuta = rsZ.value(s("Valuta"));
    if (kassa <= 0 || valuta.isNull() || u_.dtDatumIzvoda.date() > valuta.toDateTime().date())
        return dug;
    if (sesija().blnKassaBezPDV) {
        // The invoice's tax, read with the list (in dinars; a foreign list is in the invoice's
        // currency).
        double porez = DajBrojPolja(rsZ.value(s("Porez")));
        const double k = DajBrojPolja(rsZ.value(s("Kurs")));
        if (u_.blnDevizni && k > 0) porez /= k;
        return dug - (dug - porez) * kassa / 100;
    }
    return (100 - kassa) * dug / 100;
}

void RaspodelaUplate::postaviSaldo() {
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
    if (uplaceno > 0) {
        rsZ.setValue(st, raste - uplaceno);
        R -= uplaceno;
        N += uplaceno;
        rsZ.setValue(s("Uplaceno"), 0.0);
    } else {
        // Never below 0: an item already paid past its cap takes nothing.
        const double iznos = std::max(0.0, std::min(Granica() - raste, N));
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
    const double d = novo - prethodni_;
    const bool prima = (primljeno() || isplaceno()) && novo >= 0 && najvise(raste + d, Granica()) &&
                       najvise(r2(R) + d, r2(U));
    if (!prima) {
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
    const bool prima = r2(u_.dblDuguje - u_.dblPotrazuje) < 0;
    RecordSet rs = rsZ.Clone();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const double uplaceno = DajBrojPolja(rs.value(s("Uplaceno")));
        const int uplId = rs.value(s("Upl_Id")).toInt();
        const double iznos = r2(kurs() * uplaceno);
        if (!menjaRed(rs)) continue;
        if (uplId > 0) {
            upisi.push_back({uplId, std::max(iznos, 0.0), {}, false, false, false});
            continue;
        }
        Upis w{0,    iznos, {}, rs.value(s("Glavnica")).toBool(), rs.value(s("Kamata")).toBool(),
               false};
        int* ids[] = {&w.dok.zurId, &w.dok.zirId, &w.dok.pisId, &w.dok.zuprId, &w.dok.ziprId,
                      &w.dok.pazId, &w.dok.zuaId, &w.dok.ziaId, &w.dok.zimId,  &w.dok.rataId,
                      &w.dok.kreId, &w.dok.zokId, &w.dok.zatvId};
        for (int i = 0; i < OtvoreneStavke::kBrojDokumenata; ++i)
            *ids[i] = rs.value(QLatin1String(OtvoreneStavke::dokumenti()[i])).toInt();
        if (u_.blnDevizni && w.dok.zurId > 0 &&
            r2(DajBrojPolja(rs.value(s("Duguje"))) - DajBrojPolja(rs.value(s("Potrazuje")))) == 0 &&
            r2(uplaceno) > 0)
            w.pdv = Poruke::PrikaziPoruku(3, 3, s("Izvod"),
                                          s("Ra~un br. ") + rs.value(s("Red_Br")).toString() +
                                              s(" je pla}en i treba da u|e u PDV evidenciju.")) ==
                    Poruke::IzlazDa;
        upisi.push_back(w);
    }
    try {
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
                    ok = knjiga.PostaviSvojstva(w.dok.zurId);
                    knjiga.datDatumPDV = u_.dtDatumIzvoda;
                    ok = ok && knjiga.Izmeni(w.dok.zurId) > 0;
                }
                ok = ok && uplate_.Dodaj(u_.lngSizId, u_.lngSblgId, w.dok, prima ? 0 : w.iznos,
                                         prima ? w.iznos : 0, w.glavnica, w.kamata) > 0;
            }
            if (!ok) throw Greska(s("F_IOS_Izbor"), s("Uplata nije snimljena."));
        }
        t.Potvrdi();
    } catch (const std::exception&) {
        Poruke::PrikaziGresku(s("IOS"), s("Gre{ka pri snimanju uplata. Ni{ta nije snimljeno."));
        return false;
    }
    blnBiloIzmena = true;
    return true;
}

}  // namespace zorel
