/*
 * Keeps the header of an opening stock and carries it through saving, posting, unposting and the
 * yearly making and reconstruction. Posting and unposting share one path: the header is loaded,
 * Knjizenje runs the lines' step in its frame, each line goes to clsSLG, and then the posted flag
 * is set and the positions are summed again from the card. A refused line stops that path before
 * the flag. Saving returns 0 for a refusal already shown to the user and -1 for a failure without
 * a message.
 */
#include "stock/pocetno/clsZPS.h"

#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/DokumentLagera.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pocetno/PocetnoStanje.h"
#include "stock/pocetno/clsSPS.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <functional>
#include <memory>

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::ceoPolja;

const QString kKodPS = QStringLiteral("PS");
const QString kNaslovPS = QStringLiteral("Po~etno stanje");

QDateTime pocetakGodineZPS(int g) { return QDateTime(QDate(g, 1, 1), QTime(0, 0)); }

// vrsta is 1 for added or made, 2 for changed and 3 for deleted. An id of 0 or less is skipped, so
// a creation that gave no row leaves no entry.
void aktivnostZPS(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(QStringLiteral("Zag_Ps"), vrsta,
                                                   sesija().lngKorId, id, QString());
}

// Passes every message on to the handler in place, noting whether any was given: a step that
// refuses without a word of its own is then reported as a failure.
class PracenjePoruka : public modOpsti::RukovalacPorukama {
  public:
    // The handler in place is taken in the initializer list, before the body installs this object;
    // read afterwards, stari_ would point to this object and the forwarding would never end.
    PracenjePoruka() : stari_(&modOpsti::rukovalacPorukama()) {
        modOpsti::postaviRukovaocaPorukama(this);
    }
    // Puts the former handler back on leaving the scope, also when an exception unwinds it.
    // Trackers must therefore end in the reverse order of their making, and the former handler,
    // which is not owned, must outlive this one.
    ~PracenjePoruka() override { modOpsti::postaviRukovaocaPorukama(stari_); }
    PracenjePoruka(const PracenjePoruka&) = delete;
    PracenjePoruka& operator=(const PracenjePoruka&) = delete;
    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override {
        reklo = true;
        return stari_->poruka(tip, ikona, naslov, tekst);
    }
    int porukaSaDetaljem(int tip, int ikona, const QString& naslov, const QString& tekst,
                         const QString& detalj) override {
        reklo = true;
        return stari_->porukaSaDetaljem(tip, ikona, naslov, tekst, detalj);
    }
    void obavestenje(const QString& tekst, const QString& naslov) override {
        reklo = true;
        stari_->obavestenje(tekst, naslov);
    }
    void izvestajOGresci(const QString& tekst, const QString& prikaz,
                         const QString& naslov) override {
        reklo = true;
        stari_->izvestajOGresci(tekst, prikaz, naslov);
    }
    bool odlazeIzvestaj() override { return stari_->odlazeIzvestaj(); }
    bool reklo = false;

  private:
    modOpsti::RukovalacPorukama* stari_;
};

// The lines' step of a posting or unposting: a refusal that said nothing says the step failed.
bool korakStavki(const std::function<bool()>& stavke, const char* neuspeh) {
    PracenjePoruka pracenje;
    if (stavke()) return true;
    // If the lines cannot be read, NapuniListu has shown its own error and nothing is added; if
    // clsSLG answers -1 without a word, neuspeh is what the user sees.
    if (!pracenje.reklo) modOpsti::PrikaziGresku(kKodPS, QLatin1String(neuspeh));
    return false;
}

// Every line of the opening stock in article-code order, the positions of its articles in the
// location read at once; false when the lines cannot be read or `svaka` refuses one.
bool zaSvakuStavku(int zlgId, int& id,
                   const std::function<bool(const StavkaPocetnogStanja&)>& svaka) {
    clsSPS sps;
    sps.NapuniListu(id);
    RecordSet& rs = sps.rsLista;
    // A failed read leaves the fresh rsLista unopened. A list that was read but is empty goes on
    // and gives true: having no lines is not a refusal.
    if (!rs.IsOpen()) return false;
    const PozicijeZaKnjizenje pozicije(zlgId, QStringLiteral("Stv_Ps"), QStringLiteral("Zps_Id"),
                                       id);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (!svaka(zapis::izReda(rs, kStavkaPocetnogStanja))) return false;
    return true;
}

// The location's positions re-summed from its card of the latest year it has (the year of its
// latest date), the year the card check compares them with: a year's opening stock starts them
// afresh, its unposting goes back to the year before. A failure is raised to the posting, which
// rolls back.
void sumirajPoKartici(int zlgId) {
    const QSqlDatabase db = modBaza::cnBaza();
    // With card rows of 30 December 2023 and 1 January 2024 the year is 2024; once that January
    // opening stock is unposted, it is 2023.
    const QVariant godina =
        Sql::skalar(db,
                    QStringLiteral("SELECT ") +
                        Dijalekt::godina(Dijalekt::motor(db), QStringLiteral("MAX(Datum)")) +
                        QStringLiteral(" FROM Q_Kartica WHERE Zlg_Id = :z"),
                    {{QStringLiteral("z"), zlgId}});
    // The location has no card rows, as after its only document is unposted: MAX gives NULL and
    // the positions stay as the lines' step left them.
    if (godina.isNull()) return;
    const DBAccess::Lista lista{ceo("@ZlgId", zlgId), ceo("@Godina", godina.toInt())};
    PozivProcedure p(db, lista);
    KatalogProcedura::pozovi(QStringLiteral("s_Slg_Sumiranje"), p);
}

// The header's posted flag with the lines, the positions then re-summed from the card that
// holds them.
bool oznaciISumiraj(int id, int zlgId, bool proknjizeno) {
    if (!Knjizenje::PostaviProknjizeno(kKodPS, id, proknjizeno)) return false;
    // Has to follow the flag: the card takes an opening stock only while Zps_Knj is not 0, so an
    // earlier sum would miss lines just posted or still count lines just unposted.
    sumirajPoKartici(zlgId);
    return true;
}

}  // namespace

// Leaves out the names, the location's ordinal and the two sums, which are read with the header
// but not saved from here.
PocetnoStanje clsZPS::zapis() const {
    PocetnoStanje z;
    z.id = lngZpsId;
    z.zlgId = lngZlgId;
    z.magId = lngMagId;
    z.redBr = lngRbr;
    z.datum = datDatum;
    z.knj = blnKnj;
    z.knjFin = blnKnjFin;
    return z;
}

bool clsZPS::PostaviInicSvojstva() {
    try {
        lngZlgId = lngMagId = -1;
        // The next number within the session's firm, as a proposal only: Dodaj settles the final
        // one when it saves.
        lngRbr = modStandardneFunkcije::DajSledeciBroj(
            QStringLiteral("Zag_Ps"), QStringLiteral("Zps_Red_Br"),
            {{QStringLiteral("Kom_Id"), sesija().lngKomId}}, true);
        datDatum = pocetakGodineZPS(Sat::danas().year());
        lngZlgRedBr = 0;
        ZlgNaziv.clear();
        blnKnj = blnKnjFin = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZPS::PostaviSvojstva(int id, int trId, int grpId) {
    try {
        RecordSet rs =
            DokumentLagera::skup(QStringLiteral("s_Zag_Ps_Vidi"),
                                 {ceo("@ZpsId", id), ceo("@TrId", trId), ceo("@GrpId", grpId)});
        if (!klasifikacija::imaRedova(rs)) return false;
        // The fields are set only once a row is found and converted. On false they still hold the
        // previous document, so callers must test the result before using them.
        const PocetnoStanje z = zapis::izReda(rs, kPocetnoStanje);
        lngZpsId = z.id;
        lngZlgId = z.zlgId;
        lngMagId = z.magId;
        lngRbr = z.redBr;
        lngZlgRedBr = z.zlgRedBr;
        datDatum = z.datum;
        blnKnj = z.knj;
        blnKnjFin = z.knjFin;
        dblNabavnaVrednost = z.nabavnaVrednost;
        dblProdajnaVrednost = z.prodajnaVrednost;
        ZlgNaziv = z.zlgNaziv.trimmed();
        MagNaziv = z.magNaziv.trimmed();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsZPS::NapuniListu() {
    try {
        rsLista = DokumentLagera::skup(QStringLiteral("s_Zag_Ps_Lista"),
                                       {parametri::firma(), ceo("@TrId", 0), ceo("@GrpId", 0)});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovPS, QStringLiteral("Gre{ka pri osve`avanju."));
    }
}

// A stored location of 0 or less would point nowhere: the preset -1 is refused too.
bool clsZPS::ProveriPodatke() {
    if (lngZlgId <= 0) {
        modOpsti::PrikaziGresku(kNaslovPS, QStringLiteral("Lager je obavezan za unos!"));
        return false;
    }
    if (!datDatum.isValid() || datDatum.date() <= modStandardneFunkcije::NultiDan()) {
        modOpsti::PrikaziGresku(kNaslovPS, QStringLiteral("Datum je obavezan za unos!"));
        return false;
    }
    return true;
}

RedniBroj::Opseg clsZPS::OpsegRednogBroja(int zpsId) {
    return {.tabela = QStringLiteral("Zag_Ps"),
            .kolona = QStringLiteral("Zps_Red_Br"),
            .kljuc = QStringLiteral("Zps_Id"),
            .id = zpsId};
}

int clsZPS::Dodaj() {
    if (!ProveriPodatke()) return 0;
    try {
        Transakcija t;
        PocetnoStanje z = zapis();
        // The number goes into the record first and into lngRbr only after Potvrdi, so a failed
        // save leaves the caller's number as it was.
        z.redBr = RedniBroj::Uzmi(OpsegRednogBroja(), lngRbr);
        const int id =
            dba_.RunSPReturnInt(QStringLiteral("s_Zag_Ps_Dodaj"),
                                dokument::parametri(z, kPocetnoStanje, true) << parametri::firma());
        aktivnostZPS(1, id);
        t.Potvrdi();
        lngRbr = z.redBr;
        return id;
    } catch (const std::exception& e) {
        // A repeat another way brought in meanwhile, refused by the unique index.
        if (RedniBroj::JeDuplikat(e)) {
            modOpsti::PrikaziGresku(kNaslovPS, RedniBroj::PorukaDuplikata());
            return 0;
        }
        return -1;
    }
}

int clsZPS::Izmeni(int id) {
    if (!ProveriPodatke()) return 0;
    bool odbijen = false;
    try {
        Transakcija t;
        // An ordinal kept as it stands (a repeat an older database holds among them) stays; one
        // changed must be free.
        const QVariant bio = Sql::skalar(modBaza::cnBaza(),
                                         QStringLiteral("SELECT Zps_Red_Br FROM Zag_Ps WHERE "
                                                        "Zps_Id = :Id"),
                                         {{QStringLiteral("Id"), id}});
        // A stored 7 saved again as 7 skips the check; 7 changed to 9 goes to UzmiIliOdbij, and a
        // refusal there means the record is not written.
        if (bio.toInt() != lngRbr &&
            !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(id), lngRbr, false)) {
            t.Potvrdi();  // nothing written
            odbijen = true;
        } else {
            PocetnoStanje z = zapis();
            z.id = id;
            dba_.RunSPReturnInt(QStringLiteral("s_Zag_Ps_Izmeni"),
                                dokument::parametriIzmene(z, kPocetnoStanje, ceo("@ZpsId", id)));
            aktivnostZPS(2, id);
            t.Potvrdi();
        }
    } catch (const std::exception& e) {
        // A number found free can still be taken by another user before the write. The unique
        // index then refuses it, and the user gets the same message as for a refusal above.
        if (!RedniBroj::JeDuplikat(e)) return -1;
        odbijen = true;
    }
    // The message waits until t is out of scope, so the transaction is not held open while the
    // user reads it.
    if (!odbijen) return id;
    modOpsti::PrikaziGresku(kNaslovPS, RedniBroj::PorukaDuplikata());
    return 0;
}

bool clsZPS::Brisi(int id) {
    try {
        Transakcija t;
        dba_.RunSPReturnInt(QStringLiteral("s_Zag_Ps_Brisi"), {ceo("@ZpsId", id)});
        t.Potvrdi();
    } catch (const std::exception&) {
        return false;
    }
    aktivnostZPS(3, id);
    return true;
}

// ---- Posting

bool clsZPS::Proknjizi(int& id) {
    // Reads the stored header over the object's fields, so posting uses what the database holds
    // and unsaved changes in the fields are lost.
    if (!PostaviSvojstva(id, 0, 0)) return false;
    // zastavicaUStavkama tells the frame that the lines' step sets the posted flag itself, which
    // oznaciISumiraj does below.
    const Knjizenje::Dokument dok{.kod = kKodPS,
                                  .id = id,
                                  .redBr = lngRbr,
                                  .datum = datDatum,
                                  .proknjizeno = blnKnj,
                                  .zastavicaUStavkama = true};
    const int zlgId = lngZlgId, magId = lngMagId;
    const bool brem = sesija().strVrstaDelatnosti == QLatin1String("BREM");
    const auto stavke = [&] {
        const bool primljene = zaSvakuStavku(zlgId, id, [&](const StavkaPocetnogStanja& l) {
            // The rounding serves the two checks only; ProknjiziUlaz gets the quantity as stored.
            // A quantity of -0.00001 rounds to 0 and is let through, while -0.5 is refused unless
            // the firm's activity is "BREM".
            const double kolicina = ZaokruziNaParno(l.kolicina, 4);
            const QString roba = QStringLiteral("Roba: ") + l.robNaziv.trimmed();
            if (kolicina < 0 && !brem) {
                modOpsti::PrikaziGresku(kKodPS, roba + QStringLiteral(" nema koli~inu!!!"));
                return false;
            }
            // A quantity of 5 at a price of 0.004 is refused, since the price rounds to 0.00; a
            // line of quantity 0 needs no price.
            if (kolicina > 0 && ZaokruziNaParno(l.prosCen, 2) == 0) {
                modOpsti::PrikaziGresku(kKodPS, roba + QStringLiteral(" nema nabavnu cenu!!!"));
                return false;
            }
            clsSLG slg;
            return slg.ProknjiziUlaz(zlgId, magId, l.robId, l.kolicina, l.prosCen, l.prodCen, 0,
                                     true, true, 0) != -1;
        });
        return primljene && oznaciISumiraj(id, zlgId, true);
    };
    return Knjizenje::ProknjiziUOkviru(
        dok, [&] { return korakStavki(stavke, "Knji`enje nije uspelo."); },
        Knjizenje::RedDnevnika::PreStavki);
}

bool clsZPS::Rasknjizi(int& id) {
    const bool ucitano = PostaviSvojstva(id, 0, 0);
    // Judged by today's date: only an opening stock journalled this year is taken back.
    Knjizenje::Dokument dok{.kod = kKodPS,
                            .id = id,
                            .redBr = lngRbr,
                            .proknjizeno = blnKnj,
                            .zastavicaUStavkama = true};
    // After a failed load blnKnj may belong to the document loaded before, so ucitano is tested
    // too. In both cases nothing is taken back; the message appears only when the journal check
    // answers false.
    if (!ucitano || !blnKnj) {
        clsDnevnik dnevnik;
        if (!dnevnik.ProveraZaRasknjizavanje(kKodPS, id, QDateTime()))
            modOpsti::PrikaziGresku(
                QStringLiteral("Dnevnik knji`enja"),
                QStringLiteral("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    const int zlgId = lngZlgId, magId = lngMagId;
    const auto stavke = [&] {
        const bool vracene = zaSvakuStavku(zlgId, id, [&](const StavkaPocetnogStanja& l) {
            clsSLG slg;
            // Takes back the quantity and prices as the line holds them now, so they must not
            // change between posting and unposting.
            return slg.RasknjiziUlaz(zlgId, magId, l.robId, l.kolicina, l.prosCen, l.prodCen,
                                     kKodPS, l.id, 0, 0) != -1;
        });
        return vracene && oznaciISumiraj(id, zlgId, false);
    };
    return Knjizenje::RasknjiziUOkviru(
        dok, [&] { return korakStavki(stavke, "Rasknji`avanje nije uspelo."); });
}

// ---- Making and reconstruction

bool clsZPS::NapraviPocetnoStanje(int zlgId, int godina) {
    try {
        const int id = dba_.RunSPReturnInt(
            QStringLiteral("s_Zag_Ps_Napravi"),
            {ceo("@ZlgId", zlgId), ceo("@Godina", godina), ceo("@KorId", sesija().lngKorId)});
        aktivnostZPS(1, id);
        // 0 from the procedure counts as not made: aktivnostZPS logs nothing and the screen lists
        // the location among the failed ones.
        return id != 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZPS::RekonstrukcijaLageraPrethodneGodine(int zlgId, int godina) {
    return dba_.RunSP(QStringLiteral("s_Zag_Ps_Rekonstrukcija_Prethodne_Godine"),
                      {ceo("@ZlgId", zlgId), ceo("@Godina", godina)});
}

void clsZPS::RekonstrukcijaSvihLagerePrethodneGodine(int godina) {
    clsZLG zlg;
    if (!zlg.NapuniListuZaPS(godina)) return;
    RecordSet rs = zlg.rsLista;
    // For godina 2025 the locations are those listed for 2025, and the year rebuilt is 2024. A
    // false from one location does not stop the rest.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        RekonstrukcijaLageraPrethodneGodine(ceoPolja(rs, "Zlg_Id"), godina - 1);
}

bool clsZPS::PotrebnoPocetnoStanje(int lngGodina) {
    try {
        const auto broj = [&](int g) {
            return dba_.RunSPReturnInt(QStringLiteral("s_Zag_Ps_Broj_Knjizenja_Godine"),
                                       {parametri::firma(), ceo("@Godina", g)});
        };
        // For 2025, entries in 2024 and none in 2025 give true; with none in 2024 the second count
        // is not made. A failed count gives false, so the user is not asked.
        return broj(lngGodina - 1) >= 1 && broj(lngGodina) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZPS::LageriVanIzbora(int lngGodina, QList<int>& izuzeti) {
    try {
        RecordSet van = DokumentLagera::skup(QStringLiteral("s_Zag_Ps_Lageri_Van_Izbora"),
                                             {parametri::firma(), ceo("@Godina", lngGodina)});
        // The ids are appended, so the caller's list has to come in empty to hold this year's
        // locations alone.
        for (van.MoveFirst(); !van.Eof(); van.MoveNext()) izuzeti << ceoPolja(van, "Zlg_Id");
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.ZPS"),
                                QStringLiteral("NapraviSvaPocetnaStanja"));
        return false;
    }
}

}  // namespace zorel
