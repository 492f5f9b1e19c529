/*
 * Reads, checks and stores one article group at a time, with the members as the buffer between the
 * caller and the procedures. PostaviSvojstva fills them from a row; Dodaj and Izmeni check the
 * name and send them through vrednosti. Lists go into rsLista and leave those members alone. The
 * transfer look-ups chain these steps: load a group from one database, search its name in the
 * other, and add a copy when the name is absent, so they overwrite the group the object held.
 */
#include "masterdata/klasifikacija/clsGrp.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using namespace klasifikacija;
const QString kIzvorGrp = QStringLiteral("BUS.Grupe_Roba");
const QString kNaslovGrp = QStringLiteral("Grupa robe");

// Null becomes 0, which stands for no parent or no type in the members. vrednosti sends that 0
// back and the procedure stores Null again, so a group read and saved unchanged keeps its Null
// links.
int idIliNula(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

}  // namespace

clsGrp::~clsGrp() { ZatvoriRs(rsLista); }

// A failed read keeps the previous list.
void clsGrp::lista(const Uslov& uslov, bool listovi) {
    try {
        RecordSet rs = dba_.RunSPReturnRS(
            QStringLiteral("s_Grupe_Roba_Lista"),
            {parametri::firma(), ceo("@Tip", uslov.tip), ceo("@TrId", uslov.trId),
             ceo("@RedBr", uslov.redBr), logicki("@Listovi", listovi)});
        // A set that did not open joins a failed call in the catch below, so both show the same
        // message and neither reaches the assignment to rsLista.
        if (!rs.IsOpen()) throw Greska(kIzvorGrp, QStringLiteral("NapuniListu"));
        rsLista = rs;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovGrp, QStringLiteral("Gre{ka pri osve`avanju."));
    }
}

void clsGrp::NapuniListu(const Uslov& uslov) { lista(uslov, false); }
void clsGrp::NapuniListuZaIzborPoGrupama(const Uslov& uslov) { lista(uslov, false); }
void clsGrp::NapuniListuZaIzbor(const Uslov& uslov) { lista(uslov, true); }

bool clsGrp::PostaviSvojstva(int grpId, bool naServeru) {
    return tiho(kIzvorGrp, "PostaviSvojstva", false, [&] {
        const QString ime = QStringLiteral("s_Grupe_Roba_Vidi");
        // The flag only chooses the database; the procedure and its parameter are the same on both
        // sides.
        RecordSet rs = naServeru ? dba_.RunSPReturnRSZaPrenos(ime, {ceo("@GrpId", grpId)})
                                 : dba_.RunSPReturnRS(ime, {ceo("@GrpId", grpId)});
        // Tested before the first member is written, so an unknown id leaves the group held so far
        // untouched.
        if (!rs.IsOpen() || rs.RecordCount() == 0) return false;
        rs.MoveFirst();
        lngGrpId = idIliNula(rs.value(QStringLiteral("Grp_Id")));
        lngTip = idIliNula(rs.value(QStringLiteral("Grp_Tip")));
        lngGrpIdRoditelj = idIliNula(rs.value(QStringLiteral("Grp_Id_Roditelj")));
        lngTrId = idIliNula(rs.value(QStringLiteral("Tr_Id")));
        lngRbr = idIliNula(rs.value(QStringLiteral("Grp_Red_Br")));
        strNaziv = DajTekstPolja(rs.value(QStringLiteral("Grp_Naziv")));
        strTip = DajTekstPolja(rs.value(QStringLiteral("Tr_Naziv")));
        strOpis = DajTekstPolja(rs.value(QStringLiteral("Grp_Opis")));
        strOznaka = DajTekstPolja(rs.value(QStringLiteral("Grp_Oznaka")));
        strSlika = DajTekstPolja(rs.value(QStringLiteral("Grp_Slika")));
        return true;
    });
}

bool clsGrp::PostaviInicijalneVrednosti() {
    return tiho(kIzvorGrp, "PostaviInicijalneVrednosti", false, [&] {
        lngTip = 0;
        // The ordinal is fetched before the texts are cleared; if that call fails, the result is
        // false and the old texts remain.
        lngRbr =
            DajSledeciBroj(QStringLiteral("Grupe_Roba"), QStringLiteral("Grp_Red_Br"), {}, true);
        strNaziv.clear();
        strOpis.clear();
        strSlika.clear();
        return true;
    });
}

bool clsGrp::proveri() const {
    // Blanks are trimmed for the test only: a name of two spaces is refused, while " A" passes and
    // is sent with its blank.
    if (strNaziv.trimmed().isEmpty()) {
        modOpsti::PrikaziGresku(kNaslovGrp, QStringLiteral("Naziv grupe je obavezan za unos!"));
        return false;
    }
    return true;
}

// Ids of 0 or less are written as Null by the procedures.
modOpsti::ListaParametara clsGrp::vrednosti() const {
    // Dodaj and Izmeni share this list, and its names have to match those vrednostiGrupe reads on
    // the procedure side. Name, description and mark pass through WinUUnicode, the picture goes as
    // it is.
    return {parametri::firma(),
            ceo("@Tip", lngTip),
            ceo("@TrId", lngTrId),
            ceo("@GrpIdRoditelj", lngGrpIdRoditelj),
            ceo("@RedBr", lngRbr),
            tekst("@Naziv", 100, modFont::WinUUnicode(strNaziv)),
            tekst("@Opis", 250, modFont::WinUUnicode(strOpis)),
            tekst("@Oznaka", 30, modFont::WinUUnicode(strOznaka)),
            tekst("@Slika", 255, strSlika)};
}

int clsGrp::Dodaj(bool uPoslovnuJedinicu) {
    // The refusal is decided before any database call, which keeps 0 (blank name) apart from -1
    // (error).
    if (!proveri()) return 0;
    return tiho(kIzvorGrp, "Dodaj", -1, [&] {
        const QString ime = QStringLiteral("s_Grupe_Roba_Dodaj");
        const int id = uPoslovnuJedinicu ? dba_.RunSPReturnIntegerZaPrenos(ime, vrednosti())
                                         : dba_.RunSPReturnInteger(ime, vrednosti());
        // An id that is not positive is folded into -1, because 0 already means a refused name.
        return id > 0 ? id : -1;
    });
}

int clsGrp::Izmeni(int grpId) {
    if (!proveri()) return 0;
    return tiho(kIzvorGrp, "Izmeni", -1, [&] {
        modOpsti::ListaParametara l = vrednosti();
        l.prepend(ceo("@GrpId", grpId));
        // The call only tells whether it worked, so success hands back the caller's own id. An id
        // without a row makes the procedure throw and ends as -1.
        return dba_.RunSP(QStringLiteral("s_Grupe_Roba_Izmeni"), l) ? grpId : -1;
    });
}

bool clsGrp::Brisi(int grpId) {
    return tiho(kIzvorGrp, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Grupe_Roba_Brisi"), {ceo("@GrpId", grpId)});
    });
}

int clsGrp::NadjiPoNazivu(const QString& naziv, bool) {
    return tiho(kIzvorGrp, "NadjiPoNazivu", -1, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Grupe_Roba_Nadji_Po_Nazivu"),
                                       {tekst("@Naziv", 100, naziv)});
    });
}

int clsGrp::NadjiPoNazivuUPoslovnojJedinici(const QString& naziv) {
    return tiho(kIzvorGrp, "NadjiPoNazivuUPoslovnojJedinici", -1, [&] {
        return dba_.RunSPReturnIntegerZaPrenos(QStringLiteral("s_Grupe_Roba_Nadji_Po_Nazivu"),
                                               {tekst("@Naziv", 100, naziv)});
    });
}

int clsGrp::NadjiPoOznaci(const QString& oznaka) {
    return tiho(kIzvorGrp, "NadjiPoOznaci", -1, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Grupe_Roba_Nadji_Po_Oznaci"),
                                       {tekst("@Oznaka", 30, oznaka)});
    });
}

int clsGrp::NadjiPoNazivuINadgrupi(const QString& naziv, int grpIdRoditelj) {
    return tiho(kIzvorGrp, "NadjiPoNazivuINadgrupi", -1, [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Grupe_Roba_Nadji_Po_Nazivu_I_Nadgrupi"),
            {tekst("@Naziv", 100, naziv), ceo("@GrpIdRoditelj", grpIdRoditelj)});
    });
}

bool clsGrp::ImaPodgrupa(int grpId) {
    return tiho(kIzvorGrp, "ImaPodgrupa", false, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Grupe_Roba_Broj_Podgrupa"),
                                       {ceo("@GrpId", grpId)}) > 0;
    });
}

// srvGrpId belongs to the transfer database, the result to this one. If group 7 there has the name
// of group 12 here, 12 comes back; without a namesake the group is added here and its new id
// returned. An id below 1 gives 0, a group that cannot be loaded -1.
int clsGrp::NadjiGrpIdUAgenciji(int srvGrpId) {
    if (srvGrpId < 1) return 0;
    if (!PostaviSvojstva(srvGrpId, true)) return -1;
    const int id = NadjiPoNazivu(strNaziv);
    if (id > 0) return id;
    // Dodaj stores whatever the members hold, so they are loaded again right before it.
    if (!PostaviSvojstva(srvGrpId, true)) return -1;
    return Dodaj(false);
}

int clsGrp::NadjiGrpIdKodAkvizitera(int srvGrpId) {
    if (srvGrpId < 1) return 0;
    if (!PostaviSvojstva(srvGrpId, true)) return -1;
    const int id = NadjiPoNazivu(strNaziv);
    if (id > 0) return id;
    if (!PostaviSvojstva(srvGrpId, true)) return -1;
    // Unlike NadjiGrpIdUAgenciji, the name is searched once more before the add; a group that has
    // appeared in the meantime gives 0 and no copy is made.
    if (NadjiPoNazivu(strNaziv) > 0) return 0;
    return Dodaj(false);
}

// The opposite direction: the group is loaded from this database, then searched for and, if
// absent, added in the transfer database, so the returned id is valid there.
int clsGrp::NadjiGrpIdUPoslovnojJedinicu(int srvGrpId) {
    if (srvGrpId < 1) return 0;
    if (!PostaviSvojstva(srvGrpId, false)) return -1;
    const int id = NadjiPoNazivuUPoslovnojJedinici(strNaziv);
    if (id > 0) return id;
    if (NadjiPoNazivuUPoslovnojJedinici(strNaziv) > 0) return 0;
    return Dodaj(true);
}

}  // namespace zorel
