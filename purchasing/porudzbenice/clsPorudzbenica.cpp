#include "purchasing/porudzbenice/clsPorudzbenica.h"

#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "purchasing/porudzbenice/Porudzbenica.h"

namespace zorel {
namespace {
using klasifikacija::broj;
using klasifikacija::ceo;
using klasifikacija::datum;

const QString kIzvorPorudzbenice = QStringLiteral("BUS.Porudzbenica");

// A new id from an add procedure: -1 when it gave none, 0 after the reported error.
template <class F>
int noviPorudzbenice(const char* clan, F&& f) {
    return modOpsti::Prijavljeno(kIzvorPorudzbenice, clan, 0, [&] {
        const int id = f();
        return id > 0 ? id : -1;
    });
}

template <class F>
bool prijavljenoPorudzbenice(const char* clan, F&& f) {
    return modOpsti::Prijavljeno(kIzvorPorudzbenice, clan, false, std::forward<F>(f));
}

template <class F>
bool tihoPorudzbenice(const char* clan, F&& f) {
    return modOpsti::Tiho(kIzvorPorudzbenice, clan, false, std::forward<F>(f));
}

void citajPorudzbenicu(const char* clan, RecordSet& rs, const std::function<RecordSet()>& f) {
    rs = modOpsti::Tiho(kIzvorPorudzbenice, clan, RecordSet(), f);
}

StavkaPorudzbenice stavka(int id, int zuporId, int robId, int redBr, const QString& opis,
                          double kolicina, double cena) {
    StavkaPorudzbenice l;
    l.id = id;
    l.zuporId = zuporId;
    l.robId = robId;
    l.redBr = redBr;
    l.opis = opis;
    l.kolicina = kolicina;
    l.cena = cena;
    l.vrednost = VrednostStavkePorudzbenice(kolicina, cena);
    return l;
}

}  // namespace

bool clsPorudzbenica::Brisi(int id) {
    return tihoPorudzbenice("Brisi", [&] {
        Transakcija t;
        const bool ok = dba_.RunSP(s("s_Zu_Por_Brisi"), {ceo("@ZuporId", id)});
        if (ok) t.Potvrdi();
        return ok;
    });
}

int clsPorudzbenica::Dodaj(int zlgId, int plId, int redBr, const QString& brDok, const QDateTime& d,
                           const QString& napomena, bool zatvorena) {
    Porudzbenica z;
    z.zlgId = zlgId;
    z.plId = plId;
    z.redBr = redBr;
    z.brDok = brDok;
    z.datum = d;
    z.napomena = napomena;
    z.zatvorena = zatvorena;
    return Dodaj(z);
}

int clsPorudzbenica::Dodaj(const Porudzbenica& zaglavlje) {
    Porudzbenica z = zaglavlje;
    z.komId = sesija().lngKomId;
    return noviPorudzbenice("Dodaj", [&] {
        return dba_.RunSPReturnInteger(s("s_Zu_Por_Dodaj"),
                                       dokument::parametri(z, kPorudzbenica, true));
    });
}

bool clsPorudzbenica::Izmeni(int id, int zlgId, int plId, int redBr, const QString& brDok,
                             const QDateTime& d, const QString& napomena, bool zatvorena) {
    Porudzbenica z;
    z.id = id;
    z.zlgId = zlgId;
    z.plId = plId;
    z.redBr = redBr;
    z.brDok = brDok;
    z.datum = d;
    z.napomena = napomena;
    z.zatvorena = zatvorena;
    return Izmeni(z);
}

bool clsPorudzbenica::Izmeni(const Porudzbenica& z) {
    return prijavljenoPorudzbenice("Izmeni", [&] {
        return dba_.RunSP(s("s_Zu_Por_Izmeni"),
                          dokument::parametriIzmene(z, kPorudzbenica, ceo("@ZuporId", z.id)));
    });
}

void clsPorudzbenica::Izlistaj() {
    citajPorudzbenicu("Izlistaj", rsZlista, [&] {
        return dba_.RunSPReturnRS(s("s_Zu_Por_Lista"), {ceo("@KomId", sesija().lngKomId)});
    });
}

void clsPorudzbenica::Vidi(int id) {
    citajPorudzbenicu("Vidi", rsZJedno, [&] {
        return dba_.RunSPReturnRS(s("s_Zu_Por_Vidi"), {ceo("@ZuporId", id)});
    });
}

Porudzbenica clsPorudzbenica::Zaglavlje() const { return zapis::izReda(rsZJedno, kPorudzbenica); }

bool clsPorudzbenica::BrisiStavku(int id) {
    return tihoPorudzbenice("Brisi", [&] {
        Transakcija t;
        const bool ok = dba_.RunSP(s("s_Su_Por_Brisi"), {ceo("@SuporId", id)});
        if (ok) t.Potvrdi();
        return ok;
    });
}

int clsPorudzbenica::DodajStavku(int zuporId, int robId, int redBr, const QString& opis,
                                 double kolicina, double cena) {
    const StavkaPorudzbenice l = stavka(0, zuporId, robId, redBr, opis, kolicina, cena);
    return noviPorudzbenice("Dodaj", [&] {
        return dba_.RunSPReturnInteger(s("s_Su_Por_Dodaj"),
                                       dokument::parametri(l, kStavkaPorudzbenice, true));
    });
}

bool clsPorudzbenica::IzmeniStavku(int suporId, int robId, int redBr, const QString& opis,
                                   double kolicina, double cena) {
    const StavkaPorudzbenice l = stavka(suporId, 0, robId, redBr, opis, kolicina, cena);
    return prijavljenoPorudzbenice("Izmeni", [&] {
        return dba_.RunSP(
            s("s_Su_Por_Izmeni"),
            dokument::parametriIzmene(l, kStavkaPorudzbenice, ceo("@SuporId", suporId)));
    });
}

void clsPorudzbenica::IzlistajStavke(int zuporId) {
    citajPorudzbenicu("Izlistaj", rsSlista, [&] {
        return dba_.RunSPReturnRS(s("s_Su_Por_Lista"), {ceo("@ZuporId", zuporId)});
    });
}

void clsPorudzbenica::IzlistajStavkePoGrupama(int zuporId) {
    citajPorudzbenicu("Izlistaj", rsSlista, [&] {
        return dba_.RunSPReturnRS(s("s_Su_Por_Lista_Po_Grupama"), {ceo("@ZuporId", zuporId)});
    });
}

void clsPorudzbenica::VidiStavku(int id) {
    citajPorudzbenicu("Vidi", rsSJedno, [&] {
        return dba_.RunSPReturnRS(s("s_Su_Por_Vidi"), {ceo("@SuporId", id)});
    });
}

StavkaPorudzbenice clsPorudzbenica::Stavka() const {
    return zapis::izReda(rsSJedno, kStavkaPorudzbenice);
}

int clsPorudzbenica::DodajZatvaranje(int suporId, int surId, double kolicina) {
    return noviPorudzbenice("DodajZatvaranje", [&] {
        return dba_.RunSPReturnInteger(
            s("s_Poruceno_Primljeno_Dodaj"),
            {ceo("@SuporId", suporId), ceo("@SurId", surId), broj("@Kolicina", kolicina)});
    });
}

bool clsPorudzbenica::IzmeniZatvaranje(int ppId, double kolicina) {
    return prijavljenoPorudzbenice("IzmeniZatvaranje", [&] {
        return dba_.RunSP(s("s_Poruceno_Primljeno_Izmeni"),
                          {ceo("@PpId", ppId), broj("@Kolicina", kolicina)});
    });
}

void clsPorudzbenica::VidiZatvaranje(int ppId) {
    citajPorudzbenicu("VidiZatvaranje", rsSJedno, [&] {
        return dba_.RunSPReturnRS(s("s_Poruceno_Primljeno_Vidi"), {ceo("@PpId", ppId)});
    });
}

bool clsPorudzbenica::BrisiZatvaranje(int ppId) {
    return prijavljenoPorudzbenice("BrisiZatvaranje", [&] {
        return dba_.RunSP(s("s_Poruceno_Primljeno_Brisi"), {ceo("@PpId", ppId)});
    });
}

bool clsPorudzbenica::RobaVecPostojiNaPorudzbi(int zuporId, int robId) {
    return tihoPorudzbenice("RobaVecPostojiNaPorudzbi", [&] {
        return dba_.RunSPReturnInteger(s("s_Su_Por_Roba_Vec_Postoji_Na_Porudzbi"),
                                       {ceo("@ZuporId", zuporId), ceo("@RobId", robId)}) != 0;
    });
}

void clsPorudzbenica::IzlistajPoPeriodu(const QDateTime& od, const QDateTime& doDatuma) {
    citajPorudzbenicu("IzlistajPoPeriodu", rsZlista, [&] {
        return dba_.RunSPReturnRS(
            s("s_Zu_Por_Lista_Po_Periodu"),
            {ceo("@KomId", sesija().lngKomId), datum("@Od", od), datum("@Do", doDatuma)});
    });
}

bool clsPorudzbenica::Potvrdi_Porudzbu_1(int id) {
    return prijavljenoPorudzbenice("Potvrdi_Porudzbu_1", [&] {
        return dba_.RunSP(s("s_Zu_Por_Potvrdi_1"), {ceo("@ZuporId", id)});
    });
}

bool clsPorudzbenica::Potvrdi_Porudzbu_2(int id) {
    return prijavljenoPorudzbenice("Potvrdi_Porudzbu_2", [&] {
        return dba_.RunSP(s("s_Zu_Por_Potvrdi_2"), {ceo("@ZuporId", id)});
    });
}

bool clsPorudzbenica::PonistiPotvrde(int id) {
    return prijavljenoPorudzbenice("PonistiPotvrde", [&] {
        return dba_.RunSP(s("s_Zu_Por_Ponisti_Potvrde"), {ceo("@ZuporId", id)});
    });
}

int clsPorudzbenica::SledeciRedniBroj() {
    return modStandardneFunkcije::DajSledeciBroj(s("Zu_Por"), s("Zupor_Red_Br"));
}

QString clsPorudzbenica::SledeciBrojDokumenta() {
    return modStandardneFunkcije::DajSledecuSifru(s("Zu_Por"), s("Zupor_Br_Dok"), {}, 6, QString(),
                                                  modStandardneFunkcije::SufiksGodine());
}

int clsPorudzbenica::SledeciRedniBrojStavke(int zuporId) {
    return modStandardneFunkcije::DajSledeciBroj(
        s("Su_Por"), s("Supor_Red_Br"), {modStandardneFunkcije::Uslov{s("Zupor_Id"), zuporId}},
        true);
}

}  // namespace zorel
