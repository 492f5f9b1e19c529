#include "sales/register/UvozIR.h"

#include "core/DbfCitac.h"
#include "core/Modalno.h"
#include "core/ProveraUvoza.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/mesta/clsMesta.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/PaketStavki.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "ui/dijalozi/Izbori.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <memory>
#include <optional>
#include "data/Tekst.h"

namespace zorel::UvozIR {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovUvozIR = s("Prenos IR");

// The first id of each key, in id order.
QHash<QString, int> prvi(const char* sql, const Sql::Vezivanja& v = {}) {
    QHash<QString, int> m;
    RecordSet rs = Sql::upit(modBaza::cnBaza(), s(sql), v);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QVariant k = rs.value(0);
        if (!k.isNull() && !m.contains(k.toString())) m.insert(k.toString(), rs.value(1).toInt());
    }
    return m;
}

// The next free code of the column, and its followers, 5 characters filled with "0".
class Sifre {
  public:
    Sifre(const char* tabela, const char* kolona) : tabela_(s(tabela)), kolona_(s(kolona)) {}
    QString sledeca() {
        if (broj_ < 0) {
            const QString prva = DajSledecuSifru(tabela_, kolona_, {}, 5, {}, {}, s("0"), true);
            broj_ = prva.toLongLong();
            return prva;
        }
        return QString::number(++broj_).rightJustified(5, QLatin1Char('0'));
    }

  private:
    QString tabela_, kolona_;
    qint64 broj_ = -1;
};

// Texts without control characters.
QString tekstUvozIR(const RecordSet& r, const char* polje) {
    return ProveraUvoza::Tekst(DajTekstPolja(r.value(s(polje))));
}
// As the reader gives it, padding and all.
QString sirovo(const RecordSet& r, const char* polje) {
    const QVariant v = r.value(s(polje));
    return v.isNull() ? QString() : ProveraUvoza::Tekst(v.toString());
}

// The numbers of a line, checked.
struct Brojevi {
    double kolicina, cena, rabat;
};
Brojevi brojeviReda(const RecordSet& r, int red) {
    using ProveraUvoza::Opseg;
    return {
        ProveraUvoza::Broj(red, s("koli~ina"), r.value(s("FS_KOL")), Opseg::NeNegativnaKolicina),
        ProveraUvoza::Broj(red, s("cena"), r.value(s("FS_VPC")), Opseg::NeNegativan),
        ProveraUvoza::Broj(red, s("rabat"), r.value(s("FS_RAB")), Opseg::Procenat)};
}
// A date of the row: blank is no date, anything else read or refused (Greska naming the row).
QDateTime datumUvozIR(const RecordSet& r, const char* polje, int red, const char* naziv) {
    const QVariant v = r.value(s(polje));
    return v.isNull() ? QDateTime() : ProveraUvoza::Datum(red, s(naziv), v);
}
struct DatumiReda {
    QDateTime datum, valuta, dpo;
};
DatumiReda datumiReda(const RecordSet& r, int red) {
    return {datumUvozIR(r, "FA_DAT_ZA", red, "datum"), datumUvozIR(r, "FA_DAT_VA", red, "valuta"),
            datumUvozIR(r, "FA_DAT_PR", red, "datum prometa")};
}

// Every row read and checked, and what it adds up to, before anything is written: its numbers
// and dates, its line's value and its invoice's total (rows of one number in a run) within what
// an amount holds. Greska naming the first row that fails.
void proveriRedove(RecordSet r) {
    int red = 0;
    double ukupno = 0;
    QString racun;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const Brojevi b = brojeviReda(r, ++red);
        datumiReda(r, red);
        const QString brDok = tekstUvozIR(r, "FA_BD");
        if (red == 1 || brDok != racun) ukupno = 0;
        racun = brDok;
        const double vrednost =
            ProveraUvoza::Iznos(red, s("vrednost"), b.cena * (100 - b.rabat) / 100 * b.kolicina);
        // The line's tax at the rate the import gives it comes on top.
        ProveraUvoza::Iznos(red, s("porez"), vrednost * dblStopaPoreza / 100);
        ukupno = ProveraUvoza::Iznos(red, s("ukupno ra~una"),
                                     ukupno + vrednost * (100 + dblStopaPoreza) / 100);
    }
}

void greskaUvozIR(const QString& tekstUvozIR) {
    modOpsti::PrikaziPoruku(4, 4, kNaslovUvozIR, tekstUvozIR);
}

Rezultat uvezi(const RecordSet& ulaz, int zlgId);

}  // namespace

Rezultat Uvezi(const RecordSet& ulaz, int zlgId) {
    // Every row before anything is written: a bad one refuses the whole file.
    try {
        proveriRedove(ulaz);
    } catch (const Greska& e) {
        greskaUvozIR(e.opis());
        return {};
    }
    // One transaction: a stop the import names keeps the invoices made before it; a failure
    // takes back everything. The stop is told once the transaction has ended.
    Rezultat r;
    {
        Transakcija t;
        try {
            r = uvezi(ulaz, zlgId);
            t.Potvrdi();
        } catch (const std::exception& e) {
            t.Odbaci();
            modOpsti::PrijaviGresku(e, kNaslovUvozIR, s("Uvezi"));
            return {};
        }
    }
    if (!r.poruka.isEmpty()) greskaUvozIR(r.poruka);
    if (r.doKraja) modOpsti::PrikaziPoruku(1, 1, s("IR"), s("Podaci su preneti!"));
    return r;
}

namespace {

Rezultat uvezi(const RecordSet& ulaz, int zlgId) {
    Rezultat rez;
    const QSqlDatabase db = modBaza::cnBaza();
    const int komId = sesija().lngKomId;
    const QVariant jm = Sql::skalar(
        db, s("SELECT Jm_Id FROM Jedinice_Mere WHERE Jm_Oznaka = 'kom' ORDER BY Jm_Id"));
    if (jm.isNull()) {
        rez.poruka = s("Trebalo bi da postoji jedinica mere 'komad' ");
        return rez;
    }
    const QVariant por =
        Sql::skalar(db, s("SELECT Por_Id FROM Porezi WHERE Por_Stopa = :s ORDER BY Por_Id"),
                    {{s("s"), dblStopaPoreza}});
    if (por.isNull()) {
        rez.poruka = s("Trebalo bi da postoji porez 18% !!! ");
        return rez;
    }
    const int jmId = jm.toInt(), porId = por.toInt();
    const QVariant porStopa =
        Sql::skalar(db, s("SELECT Por_Stopa FROM Porezi WHERE Por_Id = :p"), {{s("p"), porId}});
    const int drzId = Sql::skalar(db, s("SELECT Drz_Id FROM Drzave WHERE Drz_Maticna = 1 "
                                        "ORDER BY Drz_Id"))
                          .toInt();
    // The kinds the new buyers get, where the code lists have them.
    const auto postoji = [&db](const char* sql, int id) {
        return Sql::skalar(db, s(sql), {{s("i"), id}}).isNull() ? 0 : id;
    };
    const int vplId = postoji("SELECT Vpl_Id FROM Vrste_Pravnih_Lica WHERE Vpl_Id = :i", 1);
    const int vprId = postoji("SELECT Vpr_Id FROM Podvrste_Pravnih_Lica WHERE Vpr_Id = :i", 3);
    const QVariant trId =
        Sql::skalar(db,
                    s("SELECT t.Tr_Id FROM Tekuci_Racuni t JOIN Komitenti k ON k.Pl_Id = t.Pl_Id "
                      "WHERE k.Kom_Id = :k ORDER BY t.Tr_Id"),
                    {{s("k"), komId}});

    QHash<QString, int> poPib =
        prvi("SELECT Pl_PIB, Pl_Id FROM Pravna_Lica WHERE Pl_PIB IS NOT NULL ORDER BY Pl_Id");
    QHash<QString, int> poStaroj = prvi(
        "SELECT Pl_Stara_Sifra, Pl_Id FROM Pravna_Lica WHERE Pl_Stara_Sifra IS NOT NULL "
        "ORDER BY Pl_Id");
    QHash<QString, int> mesta = prvi(
        "SELECT Mes_Postanski_Broj, Mes_Id FROM Mesta WHERE Mes_Postanski_Broj IS NOT NULL "
        "ORDER BY Mes_Id");
    QHash<QString, int> roba = prvi(
        "SELECT Rob_Stara_Sifra, Rob_Id FROM Roba WHERE Kom_Id = :k AND Rob_Stara_Sifra IS NOT "
        "NULL ORDER BY Rob_Id",
        {{s("k"), komId}});
    // The goods type of each article a line may name, for the line's revenue group.
    QHash<int, QVariant> tipovi;
    {
        RecordSet rs = Sql::upit(db,
                                 s("SELECT Rob_Id, Tr_Id FROM Roba WHERE Kom_Id = :k AND "
                                   "Rob_Stara_Sifra IS NOT NULL"),
                                 {{s("k"), komId}});
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            tipovi.insert(rs.value(0).toInt(), rs.value(1));
    }
    // The numbers of this year's invoices, those of this import added as it makes them.
    const QDateTime pocetak(QDate(Sat::danas().year(), 1, 1), QTime(0, 0));
    QSet<QString> brojevi;
    {
        RecordSet rs =
            Sql::upit(db,
                      s("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Kom_Id = :k AND "
                        "Zir_Datum >= :od AND Zir_Datum < :do"),
                      {{s("k"), komId}, {s("od"), pocetak}, {s("do"), pocetak.addYears(1)}});
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) brojevi.insert(rs.value(0).toString());
    }
    Sifre sifrePL("Pravna_Lica", "Pl_Sifra"), sifreRobe("Roba", "Rob_Sifra");
    int redBr = -1;

    RecordSet r = ulaz;
    int red = 0;
    // The fresh properties of a new invoice and a new article, read once: every invoice and
    // article sets what the import gives it over them.
    clsZir zir;
    zir.PostaviInicijalneVrednosti(false);
    std::optional<Artikal> novaRoba;
    clsSir sir;
    clsPravnaLica_BUS pl;
    clsMesta mes;
    clsRoba rob;
    QString prethodni;
    bool prviRed = true;
    int zirId = 0;
    // One invoice with what it creates on the way (buyer, place, articles, lines) is written
    // whole; those before it stay whatever comes after.
    std::optional<PaketStavki> paket;
    const auto zavrsi = [&paket] {
        if (paket) paket->Zavrsi();
        paket.reset();
    };
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const Brojevi b = brojeviReda(r, ++red);
        const QString brDok = tekstUvozIR(r, "FA_BD");
        if (prviRed || brDok != prethodni) {
            prviRed = false;
            zavrsi();
            if (brojevi.contains(brDok)) {
                rez.poruka = s("Broj ra~una: ") + brDok + s(" ve} postoji!!!");
                return rez;
            }
            prethodni = brDok;
            if (trId.isNull()) {
                rez.poruka = s("Teku}i ra~un niste uneli!");
                return rez;
            }
            paket.emplace();
            // The buyer by PIB, else by the old code; else a new one in its place.
            const QString pib = tekstUvozIR(r, "FA_KOPIB");
            const QString staraSifra = sirovo(r, "FA_KOGRUPA");
            int plId = 0;
            if (!pib.isEmpty())
                plId = poPib.value(pib);
            else
                plId = poStaroj.value(staraSifra);
            if (plId <= 0) {
                const QString posta = sirovo(r, "FA_POSTA");
                int mesId = mesta.value(posta);
                if (mesId <= 0) {
                    mesId = mes.Dodaj(sirovo(r, "FA_GRAD"), posta, QString(), drzId, 0);
                    if (mesId > 0) {
                        mesta.insert(posta, mesId);
                        ++rez.mesta;
                    }
                }
                PravnoLice z;
                z.strSifra = sifrePL.sledeca();
                z.strStaraSifra = staraSifra;
                z.strNaziv = z.strNazivPun = modFont::WinUUnicode(sirovo(r, "FA_KONAZ"));
                z.strAdresa = z.strUlica = modFont::WinUUnicode(tekstUvozIR(r, "FA_ADRE"));
                z.strPIB = pib;
                z.blnPDV = z.blnPoslovniPartner = true;
                z.dtDatumOsnivanja = z.dtDatumRegistracije = QDateTime(Sat::danas(), QTime(0, 0));
                z.lngMesId = mesId > 0 ? mesId : 0;
                z.lngVplId = vplId;
                z.lngVprId = vprId;
                plId = pl.Dodaj(z);
                if (plId > 0) {
                    ++rez.kupaca;
                    if (!pib.isEmpty() && !poPib.contains(pib)) poPib.insert(pib, plId);
                    if (!poStaroj.contains(staraSifra)) poStaroj.insert(staraSifra, plId);
                }
            }
            if (redBr < 0)
                redBr = DajSledeciBroj(s("Zi_Rac"), s("Zir_Red_Br"));
            else
                ++redBr;
            zir.lngZlgId = zlgId;
            zir.lngMagId = 0;
            zir.lngPlId = plId;
            zir.lngFlId = 0;
            zir.lngFlIdAkviziter = 0;
            zir.lngNplId = 1;
            zir.lngTrId = trId.toInt();
            zir.lngValId = 0;
            zir.lngZiprId = 0;
            zir.lngRedBr = redBr;
            zir.strBrdok = brDok;
            const DatumiReda datumi = datumiReda(r, red);
            zir.datDatum = datumi.datum;
            zir.datValuta = datumi.valuta;
            zir.datDPO = datumi.dpo;
            zir.strBrIzjave.clear();
            zir.datDatIzj = QDateTime();
            zir.dblVrednost = 0;
            zir.strNacinIsporuke.clear();
            zir.strMestoIsporuke.clear();
            zir.strOsnov = s("Otpremnica br. ") + tekstUvozIR(r, "FA_OTP");
            zir.strOsoba.clear();
            zir.strNapomena.clear();
            zir.blnImaPorez = true;
            zir.dblKurs = 0;
            zirId = zir.Dodaj();
            if (zirId <= 0) {
                // The invoice object has said why; its rows get no lines, the buyer made for it
                // stays.
                zavrsi();
                rez.poruka = s("Ra~un broj: ") + brDok + s(" nije prenet, prenos je prekinut!");
                return rez;
            }
            brojevi.insert(brDok);
            ++rez.racuna;
        }
        // The article by its old code, else a new one.
        const QString sifra = tekstUvozIR(r, "FS_SIF");
        int robId = roba.value(sifra);
        if (robId <= 0) {
            if (!novaRoba) {
                rob.PostaviInicijalneVrednosti();
                novaRoba = static_cast<const Artikal&>(rob);
            }
            static_cast<Artikal&>(rob) = *novaRoba;
            rob.lngRobId = 0;
            rob.lngTrId = 13;
            rob.lngGrupId = 0;
            rob.lngPorId = porId;
            rob.lngJmId = jmId;
            rob.lngPlId = 0;
            rob.strSifra = sifreRobe.sledeca();
            rob.strStaraSifra = sifra;
            rob.strSifraDob = tekstUvozIR(r, "FS_SIFOLD");
            rob.strNaziv = tekstUvozIR(r, "Fs_Naz");
            rob.dblCena = b.cena;
            rob.dblCenaEUR = 0;
            rob.blnImaPorez = true;
            rob.blnPorezNaRuc = false;
            rob.blnFiksan = false;
            rob.strBarKod.clear();
            robId = rob.Dodaj();
            if (robId > 0) {
                roba.insert(sifra, robId);
                tipovi.insert(robId, rob.lngTrId);
                ++rez.artikala;
            }
        }
        // The first line of an invoice asks for its ordinal; the next ones follow it.
        if (sir.lngZirId != zirId) {
            if (!sir.PostaviInicijalneVrednosti(zirId))
                throw Greska(kNaslovUvozIR, s("Stavka ra~una ") + prethodni + s(" nije preneta."));
            sir.lngZirId = zirId;
        } else {
            sir.lngRedBr += 1;
            sir.lngZnlId = -1;
            sir.dblPorez = sir.dblVrednost = 0;
            sir.strOpis.clear();
        }
        // The batch knows the new invoice, the article and the rate: the line reads none of it.
        PaketStavki::otvoren()->poznato = {zirId,   false, true, robId, porId, tipovi.value(robId),
                                           porStopa};
        sir.lngRobId = robId;
        sir.lngPorId = porId;
        sir.dblCena = b.cena;
        sir.dblKolicina = b.kolicina;
        sir.dblRabat = b.rabat;
        sir.dblProsCen = 0;
        if (sir.Dodaj(zirId) <= 0)
            throw Greska(kNaslovUvozIR, s("Stavka ra~una ") + prethodni + s(" nije preneta."));
        ++rez.stavki;
    }
    zavrsi();
    rez.doKraja = true;
    return rez;
}

}  // namespace

bool Pokreni() {
    const QString putanja = izbori::IzaberiPostojeciFajl(QString(), s("*.dbf"));
    if (putanja.isEmpty() || !QFileInfo(putanja).isFile()) return true;
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
    if (!izbor) {
        modMetod::MeniNijeDefinisan();
        return false;
    }
    Modalno::PrikaziModalno(izbor.get());
    const int zlgId = izbor->property("Zlg_Id").toInt();
    if (zlgId <= 0) return false;
    modOpsti::PrikaziPoruku(1, 1, s("IR"), s("Program }e sada preneti podatke"));
    const DbfCitac::Rezultat t = DbfCitac::ProcitajFajl(putanja);
    if (!t.ok()) {
        greskaUvozIR(s("Fajl nije ispravna dBASE tabela (") + t.greska + s(")."));
        return true;
    }
    Uvezi(t.redovi, zlgId);
    return true;
}

}  // namespace zorel::UvozIR
