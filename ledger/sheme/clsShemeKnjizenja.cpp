/*
 * Reads and writes posting schemes and their lines through stored procedures, and copies a scheme
 * from another firm into the active one. A read replaces its public record set only when the
 * result is open, so a failed read leaves the previous rows in place. A copy takes two calls on
 * one object: PripremiKopiju fills rsMapLag and lists what to ask, then KopiranjeSemeKnjizenja
 * checks the source again and writes with the answers. Both calls overwrite the header and line
 * record sets on the way.
 */
#include "ledger/sheme/clsShemeKnjizenja.h"

#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/TehnickaGreska.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/UslugeSheme.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/lokacije/clsZLG.h"

#include <QObject>
#include <QSet>
#include <exception>
#include <utility>

namespace zorel {
namespace {

const QString kIzvorShemeKnjizenja = QStringLiteral("BUS.Shema");

using klasifikacija::ceo;

// T comes from the fallback value, so the fallback must have the method's return type: false for a
// bool, 0 for an int.
template <class T, class F>
T tihoShemeKnjizenja(const char* clan, T podrazumevano, F&& f) {
    return klasifikacija::tiho(kIzvorShemeKnjizenja, clan, podrazumevano, std::forward<F>(f));
}
template <class T, class F>
T prijaviShemeKnjizenja(const char* clan, T podrazumevano, F&& f) {
    return klasifikacija::prijavi(kIzvorShemeKnjizenja, clan, podrazumevano, std::forward<F>(f));
}

// The fifteen line values after the line's key parameter.
modOpsti::ListaParametara vrednostiShemeKnjizenja(modOpsti::ListaParametara l,
                                                  const clsShemeKnjizenja::Stavka& s) {
    using parametri::istina;
    // Two names are easy to mix up: Tr_Id is the goods type and Trac_Id the bank account, although
    // the bank account's own record calls its id Tr_Id.
    l << ceo("@KonId", s.Kon_Id) << ceo("@KonIdPovez", s.Kon_Id_Povez) << ceo("@KeId", s.Ke_Id)
      << ceo("@TurId", s.Tur_Id) << ceo("@TrId", s.Tr_Id) << ceo("@ZlgId", s.Zlg_Id)
      << ceo("@PorId", s.Por_Id) << ceo("@TracId", s.Trac_Id) << ceo("@RobId", s.Rob_Id)
      << istina("@Dugovna", s.Sh_Dugovna) << istina("@Potrazna", s.Sh_Potrazna)
      << istina("@PL", s.Sh_Pl) << istina("@PovezanoPL", s.Sh_Povezano_PL)
      << ceo("@VbpId", s.Vbp_Id) << parametri::tekst("@Predznak", 1, s.Sh_Predznak, AdoTip::adChar);
    return l;
}

// A null column reads as 0, which the code below treats as "not set".
int celo(const RecordSet& rs, const char* polje) { return rs.value(QLatin1String(polje)).toInt(); }
bool istinaShemeKnjizenja(const RecordSet& rs, const char* polje) {
    return rs.value(QLatin1String(polje)).toInt() != 0;
}
QString tekstShemeKnjizenja(const RecordSet& rs, const char* polje) {
    return modStandardneFunkcije::DajTekstPolja(rs.value(QLatin1String(polje)));
}

// The active firm's own bank accounts (Tr_Id, Tr_Broj), not open when it has none.
RecordSet racuniFirme() {
    clsKomitent firma;
    const int plId = firma.Vidi(sesija().lngKomId) && firma.rsJedno.IsOpen() && !firma.rsJedno.Eof()
                         ? celo(firma.rsJedno, "Pl_Id")
                         : 0;
    clsTekuciRacun racuni;
    // Without a legal person the list is never read and rsLista stays closed, so callers test
    // IsOpen before they loop.
    if (plId > 0) racuni.Izlistaj(plId, 0);
    return racuni.rsLista;
}

// A run-time error of a copy: the scheme's error message, then the error's own text.
void prikaziGreskuKopije(const std::exception& e) {
    modOpsti::PrikaziPoruku(4, 4, QStringLiteral("[ema knji`enja"), QStringLiteral("Gre{ka"));
    modOpsti::PrikaziOpisGreske(e);  // procedure names and driver text as they stand
}

}  // namespace

clsShemeKnjizenja::clsShemeKnjizenja() = default;
clsShemeKnjizenja::~clsShemeKnjizenja() = default;

bool clsShemeKnjizenja::Brisi(int lngZhId) {
    return tihoShemeKnjizenja("Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Sh_Brisi"), {ceo("@ZhId", lngZhId)});
    });
}

int clsShemeKnjizenja::Dodaj(int lngDokId) {
    return prijaviShemeKnjizenja("Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Sh_Dodaj"),
                                       {parametri::firma(), ceo("@DokId", lngDokId)});
    });
}

bool clsShemeKnjizenja::Izmeni(int lngZhId, int lngDokId) {
    return prijaviShemeKnjizenja("Izmeni", false, [&] {
        // In this procedure @ShId takes the header's id, while in the line procedures the same
        // parameter name takes the line's id.
        return dba_.RunSP(QStringLiteral("s_Zag_Sh_Izmeni"),
                          {ceo("@ShId", lngZhId), ceo("@DokId", lngDokId)});
    });
}

bool clsShemeKnjizenja::Izlistaj() {
    return tihoShemeKnjizenja("Izlistaj", false, [&] {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Sh_Lista"), {parametri::firma()});
        if (!rs.IsOpen()) return false;
        rsZlista = std::move(rs);
        return true;
    });
}

// True means that the read worked, not that the scheme exists; an open result can be empty, so
// callers also test Eof.
bool clsShemeKnjizenja::Vidi(int lngZhId) {
    return tihoShemeKnjizenja("Vidi", false, [&] {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Sh_Vidi"), {ceo("@ZhId", lngZhId)});
        if (!rs.IsOpen()) return false;
        rsZJedno = std::move(rs);
        return true;
    });
}

bool clsShemeKnjizenja::BrisiStavku(int lngShId) {
    return tihoShemeKnjizenja("Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Stv_Sh_Brisi"), {ceo("@ShId", lngShId)});
    });
}

// Returns the new line's id. Values of 0 or less mean that no line was added: 0 is the fallback,
// and the line dialog also expects -1.
int clsShemeKnjizenja::DodajStavku(int lngZhId, const Stavka& s) {
    return prijaviShemeKnjizenja("Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Sh_Dodaj"),
                                       vrednostiShemeKnjizenja({ceo("@ZhId", lngZhId)}, s));
    });
}

bool clsShemeKnjizenja::IzmeniStavku(int lngShId, const Stavka& s) {
    return prijaviShemeKnjizenja("Izmeni", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Stv_Sh_Izmeni"),
                          vrednostiShemeKnjizenja({ceo("@ShId", lngShId)}, s));
    });
}

bool clsShemeKnjizenja::IzlistajStavke(int lngZhId) {
    return tihoShemeKnjizenja("IzlistajStavke", false, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(QStringLiteral("s_Stv_Sh_Lista"), {ceo("@ZhId", lngZhId)});
        if (!rs.IsOpen()) return false;
        rsSlista = std::move(rs);
        return true;
    });
}

// Each call replaces rsSJedno, so a reference to it shows another line after the next call; finish
// with one line before reading the next.
bool clsShemeKnjizenja::VidiStavku(int lngShId) {
    return tihoShemeKnjizenja("VidiStavku", false, [&] {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Sh_Vidi"), {ceo("@ShId", lngShId)});
        if (!rs.IsOpen()) return false;
        rsSJedno = std::move(rs);
        return true;
    });
}

// Makes an empty mapping and drops all targets chosen so far. The firm is set to -1, "none", until
// NapuniMapLag has filled the rows.
void clsShemeKnjizenja::NapraviMapLag() {
    rsMapLag = RecordSet::napravi({{QStringLiteral("Zlg_Id_Izvor"), AdoTip::adInteger, 4},
                                   {QStringLiteral("Zlg_Id_Ponor"), AdoTip::adInteger, 4},
                                   {QStringLiteral("Zlg_Naziv_Izvor"), AdoTip::adVarWChar, 150},
                                   {QStringLiteral("Zlg_Naziv_Ponor"), AdoTip::adVarWChar, 150}});
    lngKomIdMapLag_ = -1;
}

void clsShemeKnjizenja::NapuniMapLag(int lngKomIdIzvor) {
    clsZLG zlg;
    {
        // The location list is read for the session's firm, so the source firm stands in for it
        // during this call only. The inner block ends the exchange before the rows are copied; the
        // rest of the copy must run under the active firm.
        ZadrziVrednost<int> firma(sesija().lngKomId, lngKomIdIzvor);
        // Leaves the mapping empty; PripremiMapLag fills an empty mapping whenever the document
        // uses locations, so the next call tries again.
        if (!zlg.NapuniListu()) return;
    }
    RecordSet& l = zlg.rsLista;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        // Only the source columns are filled. The target stays null, which reads as 0 and means
        // "not mapped" until the user chooses one.
        rsMapLag.AddNew();
        rsMapLag.setValue(QStringLiteral("Zlg_Id_Izvor"), l.value(QStringLiteral("Zlg_Id")));
        rsMapLag.setValue(QStringLiteral("Zlg_Naziv_Izvor"), l.value(QStringLiteral("Zlg_Naziv")));
        rsMapLag.Update();
    }
    lngKomIdMapLag_ = lngKomIdIzvor;
}

// Reads the source scheme and refuses the copy when the active firm already has one for the same
// document type. It runs in the preparation and again before writing, and false ends either step
// with nothing written.
bool clsShemeKnjizenja::IzvorKopije(int lngZhIdIzvor, int& dokId, QString& oznaka,
                                    RecordSet& stavke) {
    // 1. The source header and lines; the target firm's headers of that type.
    if (!Vidi(lngZhIdIzvor) || rsZJedno.Eof()) return false;
    dokId = celo(rsZJedno, "Dok_Id");
    oznaka = tekstShemeKnjizenja(rsZJedno, "Dok_Oznaka");
    if (!IzlistajStavke(lngZhIdIzvor)) return false;
    // The caller gets a clone with a position of its own, so its loop doesn't depend on where
    // rsSlista stands.
    stavke = rsSlista.Clone();
    if (!Izlistaj()) return false;
    // 2. One scheme per type.
    for (RecordSet z = rsZlista.Clone(); !z.Eof(); z.MoveNext())
        if (celo(z, "Dok_Id") == dokId) {
            modOpsti::PrikaziPoruku(2, 2, QStringLiteral("[ema knji`enja!"),
                                    QStringLiteral("[ema knji`enja ve} postoji!!!"));
            return false;
        }
    return true;
}

void clsShemeKnjizenja::PripremiMapLag(int lngKomIdIzvor, const QString& oznaka) {
    // 3.-4. The mapping: built for one source firm and rebuilt when the source firm changes, so
    // that targets chosen for one firm never stand for another firm's locations. The documents
    // that name no stock location leave it empty.
    static const QSet<QString> kBezLagera{QStringLiteral("I"), QStringLiteral("B"),
                                          QStringLiteral("PIS"), QStringLiteral("PDV"),
                                          QStringLiteral("OKR")};
    // Targets survive only for the same source firm. With rows built for firm 3, a copy from firm
    // 5 starts a new mapping and fills it for 5, while a second copy from firm 3 would have kept
    // the chosen targets. An empty mapping holds no targets, so it needs no rebuilding.
    if (!rsMapLag.IsOpen() ||
        (lngKomIdMapLag_ != lngKomIdIzvor && rsMapLag.Clone().RecordCount() > 0))
        NapraviMapLag();
    if (rsMapLag.Clone().RecordCount() == 0 && !kBezLagera.contains(oznaka))
        NapuniMapLag(lngKomIdIzvor);
}

// Writes nothing to the database: it only finds out whether the copy can go on and which questions
// the user has to answer.
clsShemeKnjizenja::PripremaKopije clsShemeKnjizenja::PripremiKopiju(int lngKomIdIzvor,
                                                                    int lngZhIdIzvor) {
    PripremaKopije p;
    try {
        int dokId = 0;
        QString oznaka;
        RecordSet stavke;
        if (!IzvorKopije(lngZhIdIzvor, dokId, oznaka, stavke)) return p;
        PripremiMapLag(lngKomIdIzvor, oznaka);
        RecordSet mapa = rsMapLag;
        // The same filter that the dialog's rows get, so the dialog is announced only when it has
        // something to show.
        mapa.setFilter(QStringLiteral("Zlg_Id_Izvor > 0"));
        p.mapiranje = mapa.RecordCount() > 0;
        // The lines whose account number the active firm lacks; bank-account lines are never
        // copied, so they need none.
        clsKonta konta;
        for (RecordSet s = stavke.Clone(); !s.Eof(); s.MoveNext()) {
            // KopiranjeKnjiznogStava skips lines by these same tests, so the user is never asked
            // about a line that would be left out anyway.
            if (!VidiStavku(celo(s, "Sh_Id")) || rsSJedno.Eof() || celo(rsSJedno, "Trac_Id") > 0)
                continue;
            const QString konto = tekstShemeKnjizenja(rsSJedno, "Kon_Konto");
            // One entry for each line, not for each account: two lines with the same missing
            // number bring two questions and may get different accounts.
            if (konta.DajId(konto) <= 0) p.konta.push_back({celo(s, "Sh_Id"), konto});
        }
        if (oznaka == QLatin1String("I"))
            if (const RecordSet racuni = racuniFirme(); racuni.IsOpen())
                for (RecordSet tr = racuni.Clone(); !tr.Eof(); tr.MoveNext())
                    p.racuni.push_back({celo(tr, "Tr_Id"), tekstShemeKnjizenja(tr, "Tr_Broj")});
        // Set last, after all reads have succeeded; an exception on the way replaces p with a
        // fresh one, so half a list of questions is never handed out.
        p.moze = true;
    } catch (const std::exception& e) {
        prikaziGreskuKopije(e);
        p = PripremaKopije{};
    }
    return p;
}

int clsShemeKnjizenja::KopiranjeSemeKnjizenja(int lngKomIdIzvor, int lngZhIdIzvor,
                                              const OdgovoriKopije& odgovori) {
    try {
        int dokId = 0;
        QString oznaka;
        RecordSet izvorneStavke;
        // Checked once more because the user's dialogs run between the two calls, and a scheme of
        // this type may have been added meanwhile.
        if (!IzvorKopije(lngZhIdIzvor, dokId, oznaka, izvorneStavke)) return 0;
        // For the same source firm this keeps the filled mapping, and with it the targets chosen
        // in the dialog.
        PripremiMapLag(lngKomIdIzvor, oznaka);

        // 6.-7. The header and the lines in their order.
        const int zhId = Dodaj(dokId);
        if (zhId <= 0) return 0;
        // The result of each line is not looked at: a line without an account, for example, is
        // left out and the next one is still copied. A line with no answer gets 0 as its
        // replacement account.
        for (RecordSet s = izvorneStavke.Clone(); !s.Eof(); s.MoveNext())
            KopiranjeKnjiznogStava(lngKomIdIzvor, lngZhIdIzvor, zhId, celo(s, "Sh_Id"),
                                   odgovori.konta.value(celo(s, "Sh_Id")));

        // 8. Bank statements: a debit and a credit line for each of the firm's own bank accounts
        // that the user gave an account.
        if (oznaka == QLatin1String("I")) {
            clsDokument dok;
            // Both elements are found by their exact names and the first match counts. If a name
            // is missing, its id stays 0 and that side's line is left out for all bank accounts.
            int keDuguje = 0, kePotrazuje = 0;
            if (dok.IzlistajKnjizneElemente(dokId))
                for (RecordSet e = dok.rsLista.Clone(); !e.Eof(); e.MoveNext()) {
                    const QString naziv = tekstShemeKnjizenja(e, "Ke_Naziv");
                    if (naziv == QLatin1String("TEKUCI RACUN - DUGUJE") && !keDuguje)
                        keDuguje = celo(e, "Ke_Id");
                    if (naziv == QLatin1String("TEKUCI RACUN - POTRAZUJE") && !kePotrazuje)
                        kePotrazuje = celo(e, "Ke_Id");
                }
            if (const RecordSet racuni = racuniFirme(); racuni.IsOpen())
                for (RecordSet tr = racuni.Clone(); !tr.Eof(); tr.MoveNext()) {
                    const int konId = odgovori.racuni.value(celo(tr, "Tr_Id"));
                    if (konId <= 0) continue;
                    Stavka s;
                    // With account 40 chosen for bank account 12 and both elements found, two
                    // lines are added, both with Kon_Id 40 and Trac_Id 12: one debit, one credit.
                    s.Kon_Id = konId;
                    s.Trac_Id = celo(tr, "Tr_Id");
                    if (keDuguje > 0) {
                        s.Ke_Id = keDuguje;
                        s.Sh_Dugovna = true;
                        DodajStavku(zhId, s);
                    }
                    if (kePotrazuje > 0) {
                        s.Ke_Id = kePotrazuje;
                        // The structure is reused from the debit line, so its flag must be cleared
                        // or the credit line would carry both sides.
                        s.Sh_Dugovna = false;
                        s.Sh_Potrazna = true;
                        DodajStavku(zhId, s);
                    }
                }
        }
        return zhId;
    } catch (const std::exception& e) {
        prikaziGreskuKopije(e);
        return 0;
    }
}

// Copies one line into the new scheme and returns its id, or 0 when the line is left out. It
// catches its own exceptions, so an error in one line is shown and the caller's loop goes on with
// the next.
int clsShemeKnjizenja::KopiranjeKnjiznogStava(int /*lngKomIdIzvor*/, int /*lngZhIdIzvor*/,
                                              int lngZhIdPonor, int lngShIdIzvor,
                                              int lngKonIdZamena) {
    try {
        if (!VidiStavku(lngShIdIzvor) || rsSJedno.Eof()) return 0;
        const RecordSet& iz = rsSJedno;
        // A bank-account line is never copied (the bank statement's lines are made anew).
        if (celo(iz, "Trac_Id") > 0) return 0;

        // The account by its number; a missing one is replaced by the chosen one, if any.
        clsKonta konta;
        int konId = konta.DajId(tekstShemeKnjizenja(iz, "Kon_Konto"));
        // The active firm's own account with that number comes first; the user's choice is used
        // only when there is none. If the lookup gives 0 and the user chose 57, the line gets 57;
        // with no choice either, it is not copied.
        if (konId <= 0) konId = lngKonIdZamena;
        if (konId <= 0) return 0;

        // The stock location through the mapping; unmapped: no location filter.
        int zlgId = 0;
        // If source location 3 is mapped to 8, the line gets 8. A null target gives 0, the same as
        // a location missing from the mapping.
        if (const int izvor = celo(iz, "Zlg_Id"); izvor > 0 && rsMapLag.IsOpen())
            for (RecordSet m = rsMapLag.Clone(); !m.Eof(); m.MoveNext())
                if (celo(m, "Zlg_Id_Izvor") == izvor) {
                    zlgId = std::max(0, celo(m, "Zlg_Id_Ponor"));
                    break;
                }

        // The cash-desk kind of the target firm with the same mark.
        int vbpId = 0;
        // Asked only when the source line names a kind, because the lookup may add a missing one
        // to the active firm.
        if (celo(iz, "Vbp_Id") > 0)
            vbpId =
                std::max(0, UslugeSheme::NadjiVrstuBlagajne(tekstShemeKnjizenja(iz, "Vbp_NAZIV"),
                                                            tekstShemeKnjizenja(iz, "Vbp_Oznaka")));

        Stavka s;
        s.Kon_Id = konId;
        // These ids are carried over as they stand, unlike the account, the location and the
        // cash-desk kind, which were translated to the active firm above.
        s.Ke_Id = celo(iz, "Ke_Id");
        s.Tur_Id = celo(iz, "Tur_Id");
        s.Tr_Id = celo(iz, "Tr_Id");
        s.Por_Id = celo(iz, "Por_Id");
        s.Zlg_Id = zlgId;
        s.Vbp_Id = vbpId;
        s.Sh_Dugovna = istinaShemeKnjizenja(iz, "Sh_Dugovna");
        s.Sh_Potrazna = istinaShemeKnjizenja(iz, "Sh_Potrazna");
        s.Sh_Pl = istinaShemeKnjizenja(iz, "Sh_Pl");
        s.Sh_Povezano_PL = istinaShemeKnjizenja(iz, "Sh_Povezano_PL");
        s.Sh_Predznak = tekstShemeKnjizenja(iz, "Sh_Predznak");
        // Turns a -1 from the procedure into 0, so the caller has a single value for "not added".
        return std::max(0, DodajStavku(lngZhIdPonor, s));
    } catch (const std::exception& e) {
        prikaziGreskuKopije(e);
        return 0;
    }
}

}  // namespace zorel
