// clsRoba: the catalogue copy from another firm, the workbook import and the look-ups that
// carry an article between the main and the transfer database.
#include "core/Modalno.h"
#include "core/ProveraUvoza.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/RadnaSveska.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "masterdata/klasifikacija/clsJM.h"
#include "masterdata/klasifikacija/clsTipRobe.h"

#include <QSet>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovPrenosRobe = QStringLiteral("Roba");
// The fixed rows of the shared unit, tax-rate and type tables that new imported articles take.
constexpr int kJmUvozaPrenosRobe = 750;
constexpr int kPorezUvozaPrenosRobe = 4;
constexpr int kTipUvozaPrenosRobe = 13;

int idPolja(const RecordSet& rs, const char* polje) {
    const QVariant v = rs.value(QLatin1String(polje));
    return v.isNull() || !v.isValid() ? -1 : v.toInt();
}

// The active firm's group of that name; -1 when none.
int grupaFirme(const QString& naziv) {
    const QVariant v = Sql::skalar(
        modBaza::cnBaza(),
        s("SELECT MIN(Grp_Id) FROM Grupe_Roba WHERE Kom_Id = :KomId AND Grp_Naziv = :Naziv"),
        {{s("KomId"), sesija().lngKomId}, {s("Naziv"), naziv}});
    return v.isNull() ? -1 : v.toInt();
}

// A cell as text: numbers without a fraction as whole numbers.
QString tekstCelije(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return DajTekstPolja(v);
}

}  // namespace

int clsRoba::KopiranjeSifarnika(int komIdIzvor) {
    UslovRobe izvor;
    izvor.komId = komIdIzvor;
    NapuniListu(izvor);
    RecordSet rs = rsLista;
    if (!rs.IsOpen() || rs.RecordCount() == 0) return 0;
    int dodato = 0;
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t(db);
        QSet<QString> postojece;
        RecordSet sifre = Sql::upit(db, s("SELECT Rob_Sifra FROM Roba WHERE Kom_Id = :KomId"),
                                    {{s("KomId"), sesija().lngKomId}});
        for (sifre.MoveFirst(); !sifre.Eof(); sifre.MoveNext())
            postojece.insert(DajTekstPolja(sifre.value(0)));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString sifra = DajTekstPolja(rs.value(s("Rob_Sifra")));
            if (postojece.contains(sifra)) continue;
            int grpId = 0;
            const QString grupa = DajTekstPolja(rs.value(s("Grp_Naziv"))).trimmed();
            if (!grupa.isEmpty()) {
                grpId = grupaFirme(grupa);
                if (grpId < 1) {
                    clsGrp g;
                    g.PostaviInicijalneVrednosti();
                    g.lngTrId = qMax(0, idPolja(rs, "Tr_Id"));
                    g.strNaziv = grupa;
                    g.strOznaka = DajTekstPolja(rs.value(s("Grp_Oznaka")));
                    grpId = g.Dodaj(false);
                    if (grpId < 0) throw std::runtime_error("Grupa nije dodata");
                }
            }
            PostaviInicijalneVrednosti();
            lngTrId = idPolja(rs, "Tr_Id");
            lngPorId = idPolja(rs, "Por_Id");
            lngJmId = idPolja(rs, "Jm_Id");
            strSifra = sifra;
            strStaraSifra = DajTekstPolja(rs.value(s("Rob_Stara_Sifra")));
            strSifraDob = DajTekstPolja(rs.value(s("Rob_Sifra_Dob")));
            strNaziv = DajTekstPolja(rs.value(s("Rob_NAZIV")));
            dblCena = DajBrojPolja(rs.value(s("Rob_Cena")));
            dblPlanskaCena = DajBrojPolja(rs.value(s("Rob_Planska_Cena")));
            dblCenaEUR = DajBrojPolja(rs.value(s("Rob_Cena_Eur")));
            strBarKod = DajTekstPolja(rs.value(s("Rob_Bar_Kod")));
            lngGrupId = grpId;
            const int id = Dodaj(false);
            if (id < 0) throw std::runtime_error("Roba nije dodata");
            if (id > 0) {
                postojece.insert(sifra);
                ++dodato;
            }
        }
        t.Potvrdi();
        return dodato;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kNaslovPrenosRobe, QStringLiteral("KopiranjeSifarnika"));
        return 0;
    }
}

std::vector<RedUvozaRobe> clsRoba::RedoviSveske(const std::vector<std::vector<QVariant>>& list) {
    std::vector<RedUvozaRobe> redovi;
    for (size_t i = 1; i < list.size(); ++i) {
        const std::vector<QVariant>& r = list[i];
        auto celija = [&](size_t k) { return k < r.size() ? r[k] : QVariant(); };
        RedUvozaRobe red;
        red.red = int(i + 1);
        red.naziv = tekstCelije(celija(1));
        if (red.naziv.isEmpty()) break;
        red.sifraDobavljaca = tekstCelije(celija(0));
        const QVariant c = celija(2);
        // A price that is no number, is negative or is past what a price holds leaves its row
        // out.
        try {
            red.cenaEur = c.isValid() ? ProveraUvoza::Broj(red.red, QStringLiteral("cena"), c,
                                                           ProveraUvoza::Opseg::NeNegativan)
                                      : 0.0;
        } catch (const Greska&) {
            red.cenaEur = QVariant();
        }
        redovi.push_back(red);
    }
    return redovi;
}

QVector<int> clsRoba::UveziRedove(const std::vector<RedUvozaRobe>& redovi, int grpId) {
    QVector<int> izostavljeni;
    try {
        Transakcija t(modBaza::cnBaza());
        for (const RedUvozaRobe& r : redovi) {
            if (r.cenaEur.isNull() || !r.cenaEur.isValid()) {
                izostavljeni << r.red;
                continue;
            }
            const QString sifraDob = r.sifraDobavljaca.trimmed();
            const int nadjen = !sifraDob.isEmpty() ? DajRobIdPoSifriDobavljaca(sifraDob, grpId)
                                                   : DajRobIdPoNazivu(r.naziv, grpId);
            int rezultat = 0;
            if (nadjen < 1) {
                lngRobId = 0;
                static_cast<Artikal&>(*this) = Artikal();
                lngGrupId = grpId;
                lngJmId = kJmUvozaPrenosRobe;
                lngPorId = kPorezUvozaPrenosRobe;
                lngTrId = kTipUvozaPrenosRobe;
                dblCena = 0;
                dblCenaEUR = r.cenaEur.toDouble();
                // The next code of the firm; past 99999 it grows to six digits.
                strSifra = modStandardneFunkcije::DajSledecuSifru(
                    QStringLiteral("Roba"), QStringLiteral("Rob_Sifra"),
                    {{QStringLiteral("Kom_Id"), sesija().lngKomId}}, 5, QString(), QString(),
                    QStringLiteral("0"), true);
                strNaziv = r.naziv;
                strSifraDob = r.sifraDobavljaca;
                blnAktivna = true;
                rezultat = Dodaj(false);
            } else {
                if (!PostaviSvojstva(nadjen)) throw std::runtime_error("Roba nije procitana");
                dblCenaEUR = r.cenaEur.toDouble();
                rezultat = Izmeni(nadjen);
            }
            if (rezultat < 0) throw std::runtime_error("Roba nije upisana");
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kNaslovPrenosRobe, QStringLiteral("UvozRobeIzExcela"));
        izostavljeni.prepend(-1);
    }
    return izostavljeni;
}

void clsRoba::UvozRobeIzExcela() {
    const modBaza::IzborFajla izbor = modBaza::izborFajla();
    const QString putanja =
        izbor ? izbor(false, sesija().strExcelPath, QStringLiteral(".xls")) : QString();
    if (putanja.isEmpty()) return;
    int grpId = 0;
    if (QObject* o = modMetod::NapraviFormu(QStringLiteral("F_Grp_Izbor"))) {
        const std::unique_ptr<QObject> vlasnik(o);
        o->setProperty("Tr_Id", kTipUvozaPrenosRobe);
        Modalno::PrikaziModalno(o);
        grpId = qMax(0, o->property("Grp_Id").toInt());
    }
    const RadnaSveska::Rezultat list = RadnaSveska::PrviList(putanja);
    if (!list.tabela) return modOpsti::PrikaziGresku(kNaslovPrenosRobe, list.greska);
    const QVector<int> izostavljeni = UveziRedove(RedoviSveske(*list.tabela), grpId);
    if (izostavljeni.isEmpty() || izostavljeni.front() < 0) return;
    QStringList redovi;
    for (int r : izostavljeni) redovi << QString::number(r);
    modOpsti::PrikaziGresku(
        kNaslovPrenosRobe,
        s("Cena nije broj u redovima: ") + redovi.join(s(", ")) + s(". Ti redovi nisu preuzeti."));
}

// ---- Transfer look-ups

int clsRoba::NadjiRobIdUAgenciji(int srvRobId, const QString& srvSifra) {
    if (srvRobId < 1) return 0;
    const int lokalni = DajRobIdPoSifri(srvSifra, false, 0);
    if (lokalni > 0) return lokalni;
    if (!PostaviSvojstva(srvRobId, true)) return 0;
    lngGrupId = lngGrupId > 0 ? clsGrp().NadjiGrpIdUAgenciji(lngGrupId) : 0;
    lngJmId = strJmNaziv.isEmpty() ? -1 : clsJM().NadjiPoNazivu(strJmNaziv, strJmOznaka);
    lngPlId = 0;
    lngFlId = 0;
    return Dodaj(false);
}

int clsRoba::NadjiRobIdUPoslovnojJedinici(int robId, const QString& sifra) {
    if (robId < 1) return 0;
    const int udaljeni = DajRobIdPoSifri(sifra, true, 0);
    if (udaljeni > 0) return udaljeni;
    if (!PostaviSvojstva(robId, false)) return 0;
    lngGrupId = lngGrupId > 0 ? clsGrp().NadjiGrpIdUPoslovnojJedinicu(lngGrupId) : 0;
    lngJmId = strJmNaziv.isEmpty()
                  ? -1
                  : clsJM().NadjiPoNazivuUPoslovnojJedinici(strJmNaziv, strJmOznaka);
    lngPlId = 0;
    lngFlId = 0;
    return Dodaj(true);
}

int clsRoba::NadjiRobIdKodAkvizitera(const QString& sifra, int brojKesaUSetu) {
    if (sifra.isEmpty()) return 0;
    const int lokalni = DajRobIdPoSifri(sifra, false, 0);
    if (lokalni > 0) {
        try {
            Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Roba SET Rob_Broj_Kesa_U_Setu = :Broj WHERE Rob_Id = :RobId"),
                        {{s("Broj"), brojKesaUSetu}, {s("RobId"), lokalni}});
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, kNaslovPrenosRobe,
                                    QStringLiteral("NadjiRobIdKodAkvizitera"));
        }
        return lokalni;
    }
    // The remote article is read only for one missing here.
    const int udaljeni = DajRobIdPoSifri(sifra, true, 0);
    if (udaljeni < 1 || !PostaviSvojstva(udaljeni, true)) return 0;
    clsTipRobe tip;
    tip.Vidi(lngTrId);
    if (!tip.rsJedno.IsOpen() || tip.rsJedno.RecordCount() == 0) return 0;
    lngGrupId = lngGrupId > 0 ? clsGrp().NadjiGrpIdKodAkvizitera(lngGrupId) : 0;
    lngJmId = strJmNaziv.isEmpty() ? -1 : clsJM().NadjiPoNazivu(strJmNaziv, strJmOznaka);
    lngPlId = 0;
    lngFlId = 0;
    const int id = Dodaj(false);
    return id > 0 ? id : 0;
}

}  // namespace zorel
