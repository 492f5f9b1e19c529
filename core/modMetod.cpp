/*
 * Runs menu entries given as text. PokreniMetod has nadji turn a name into an object, lets
 * postaviSvojstvo hand it two ids and lets pozovi invoke the method. The object is an open form,
 * the shared instance of its class, or a new one from the supplier registered for that class, so
 * suppliers have to be registered before their names are used. NapraviFormu, PrikaziIzbor and
 * OtvoriFormu take a class directly and pass by the table of names. Suppliers and shared instances
 * sit in one state behind stanje(); who deletes an object depends on which way it came.
 */
#include "core/modMetod.h"

#include "core/Modalno.h"
#include "core/Promasaji.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Upisnik.h"

#include <QApplication>
#include <QHash>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPointer>
#include <QWidget>
#include <iterator>

namespace zorel::modMetod {
namespace {

// D keeps one instance per class and hands it out again while it lives; N makes a new object on
// each call that finds no open form of that name; X yields an object only when such a form is
// already open.
constexpr Nacin D = Nacin::Deljena;
constexpr Nacin N = Nacin::Nova;
constexpr Nacin X = Nacin::Nijedna;

// Plain pointers let both tables be constexpr; Registar() turns the rows into QString entries. The
// name and the class can differ: F_Zlg_List is served by the class F_ZLG_List.
struct Red {
    const char* ime;
    Nacin nacin;
    const char* klasa;
};

// Name, way, class, in the menu's order.
constexpr Red kRegistar[] = {
    {"F_Mesta", D, "F_Mesta"},
    {"F_PL_List", D, "F_PL_List"},
    {"F_FL_List", D, "F_FL_List"},
    {"F_Oj_List", D, "F_Oj_List"},
    {"F_Opstine_List", D, "F_Opstine_List"},
    {"F_MZ_List", D, "F_MZ_List"},
    {"F_Skolska_Sprema_List", D, "F_Skolska_Sprema_List"},
    {"F_Radna_Mesta_List", D, "F_Radna_Mesta_List"},
    {"F_Krediti_Radnika_List", D, "F_Krediti_Radnika_List"},
    {"F_Radnici_List", D, "F_Radnici_List"},
    {"F_Sheme_LD_List", D, "F_Sheme_LD_List"},
    {"F_Obracuni_Plata_List", D, "F_Obracuni_Plata_List"},
    {"F_Plate_List", D, "F_Plate_List"},
    {"F_Amortizacione_Grupe_List", D, "F_Amortizacione_Grupe_List"},
    {"F_Kategorije_OS_List", D, "F_Kategorije_OS_List"},
    {"F_OS_List", D, "F_OS_List"},
    {"F_Porez_List", D, "F_Porez_List"},
    {"F_Grp_List", D, "F_Grp_List"},
    {"F_Rob_List", D, "F_Rob_List"},
    {"F_JM_Lista", D, "F_JM_Lista"},
    {"F_Zlg_List", D, "F_ZLG_List"},
    {"F_ZPS_List", D, "F_ZPS_List"},
    {"F_Zak_Lista", D, "F_Zak_Lista"},
    {"F_Ur_Lista", D, "F_Ur_Lista"},
    {"F_Otpremnica_Lista", D, "F_Otpremnica_Lista"},
    {"F_Ir_Lista", D, "F_Ir_Lista"},
    {"F_Kartica", D, "F_Kartica"},
    {"F_Dnevnik", D, "F_Dnevnik"},
    {"F_Izvod_Lista", D, "F_Izvod_Lista"},
    {"F_Ur_Knjiga", D, "F_Ur_Knjiga"},
    {"F_Ir_Knjiga", D, "F_Ir_Knjiga"},
    {"F_PL_Stanje", D, "F_PL_Stanje"},
    {"F_PL_Kartica", D, "F_PL_Kartica"},
    {"F_Konta_List", D, "F_Konta_List"},
    {"F_Dokument_List", D, "F_Dokument_List"},
    {"F_ZOOS_Lista", D, "F_ZOOS_Lista"},
    {"F_Aktivnosti_OS_Lista", D, "F_Aktivnosti_OS_Lista"},
    {"F_OS_Kartica", D, "F_OS_Kartica"},
    {"F_ZKN_Lista", D, "F_ZKN_Lista"},
    {"Pre_Fin_Partneri", D, "Pre_Fin_Partneri"},
    {"Pre_Kartica_Partnera", D, "Pre_Kartica_Partnera"},
    {"Pre_Kartica_Konta", D, "Pre_Kartica_Konta"},
    {"Pre_Glavna_Knjiga", N, "Pre_Glavna_Knjiga"},
    {"clsFin", N, "clsFin"},
    {"F_Pisma_Lista", N, "F_Pisma_Lista"},
    {"F_PL_Dospeca", N, "F_PL_Dospeca"},
    {"F_PL_IOS", N, "F_PL_IOS"},
    {"F_Tip_Robe_List", N, "F_Tip_Robe_List"},
    {"F_Drzave", N, "F_Drzave"},
    {"F_Valute", N, "F_Valute"},
    {"F_Klase_List", N, "F_Klase_List"},
    {"F_Slg", N, "F_SLG"},
    {"F_Kamatne_Stope_List", N, "F_Kamatne_Stope_List"},
    {"F_Obracun_Kamata_Lista", N, "F_Obracun_Kamata_Lista"},
    {"F_Stavke_Magacina_Lista", N, "F_Stavke_Magacina_Lista"},
    {"F_Magacin_List", N, "F_Magacin_List"},
    {"F_Interno_Trebovanje_Lista", N, "F_Interno_Trebovanje_Lista"},
    {"F_Interna_Otpremnica_Lista", N, "F_Interna_Otpremnica_Lista"},
    {"F_Rashod_Lista", N, "F_Rashod_Lista"},
    {"F_Interna_Prijemnica_Lista", N, "F_Interna_Prijemnica_Lista"},
    {"F_Prenosnica_Lista", N, "F_Prenosnica_Lista"},
    {"F_Revers_Lista", N, "F_Revers_Lista"},
    {"F_Razduzenje_Lista", N, "F_Razduzenje_Lista"},
    {"F_Trebovanje_Lista", N, "F_Trebovanje_Lista"},
    {"F_Predajnica_Lista", N, "F_Predajnica_Lista"},
    {"F_Radni_Nalog_List", N, "F_Radni_Nalog_List"},
    {"F_Zuk_Odjava_Lista", N, "F_Zuk_Odjava_Lista"},
    {"F_Povratnica_Dobavljacu_Lista", N, "F_Povratnica_Dobavljacu_Lista"},
    {"F_Krediti_Grupni_List", N, "F_Krediti_Grupni_List"},
    {"F_Isplate_Fizickim_Licima_List", N, "F_Isplate_Fizickim_Licima_List"},
    {"F_Virmani_Plate", N, "F_Virmani_Plate"},
    {"F_Virmani_Krediti", N, "F_Virmani_Krediti"},
    {"F_Virmani_Doprinosi", N, "F_Virmani_Doprinosi"},
    {"F_Virmani_Samodoprinosi", N, "F_Virmani_Samodoprinosi"},
    {"F_Zatvaranja_Lista", N, "F_Zatvaranja_Lista"},
    {"F_Revers_Pregled", N, "F_Revers_Pregled"},
    {"F_Faze_List", N, "F_Faze_List"},
    {"F_Operacije_List", N, "F_Operacije_List"},
    {"F_Masine_List", N, "F_Masine_List"},
    {"F_Zipr_Lista", N, "F_Zipr_Lista"},
    {"F_Ir_Stampa_Lista", N, "F_Ir_Stampa_Lista"},
    {"F_Zipr_Lista", N, "F_Zipr_Lista"},
    {"F_Zipr_Stampa_Lista", N, "F_Zipr_Stampa_Lista"},
    {"clsStampa", N, "clsStampa"},
    {"Pre_Fin_FL", N, "Pre_Fin_FL"},
    {"Pre_Kartica_FL", N, "Pre_Kartica_FL"},
    {"F_Visak_Lista", N, "F_Visak_Lista"},
    {"F_Manjak_Lista", N, "F_Manjak_Lista"},
    {"F_UP_Knjiga", N, "F_UP_Knjiga"},
    {"F_Pl_Avansne_Uplate", N, "F_Pl_Avansne_Uplate"},
    {"Pre_Nabavka", N, "Pre_Nabavka"},
    {"F_Virmani_Lista", N, "F_Virmani_Lista"},
    {"F_Aktivnosti_OS_Tip_List", N, "F_Aktivnosti_OS_Tip_List"},
    {"F_Zh_Lista", N, "F_Zh_Lista"},
    {"F_Status_Pravnog_Lica_List", N, "F_Status_Pravnog_Lica_List"},
    {"Pre_KEPO", N, "Pre_KEPO"},
    {"F_Nivelacije_List", N, "F_Nivelacije_List"},
    {"F_Pazar", N, "F_Pazar"},
    {"F_ZbirnaPrenosnica", N, "F_ZbirnaPrenosnica"},
    {"F_MLP_Ir_Lista", N, "F_MLP_Ir_Lista"},
    {"Pre_TK", N, "Pre_TK"},
    {"F_Konta_Ispravke_Pozicija", N, "F_Konta_Ispravke_Pozicija"},
    {"Pre_Najbolji_Partneri", N, "Pre_Najbolji_Partneri"},
    {"F_Ulazna_Kalkulacija", N, "F_Ulazna_Kalkulacija"},
    {"F_Skript", N, "F_Skript"},
    {"F_Lokacije_OS_List", N, "F_Lokacije_OS_List"},
    {"F_Promene_Lokacija_OS_Lista", N, "F_Promene_Lokacija_OS_Lista"},
    {"F_OS_Po_Kontima_List", N, "F_OS_Po_Kontima_List"},
    {"F_OS_Po_Grupama_List", N, "F_OS_Po_Grupama_List"},
    {"F_Ur_Tip_Lista", N, "F_Ur_Tip_Lista"},
    {"F_ZPopis_List", N, "F_ZPopis_List"},
    {"F_Sastavnica_Lista", N, "F_Sastavnica_Lista"},
    {"F_M4_List", N, "F_M4_List"},
    {"F_Ponuda_Lista", N, "F_Ponuda_Lista"},
    {"F_Status_OS_List", N, "F_Status_OS_List"},
    {"F_ZPopis_OS_List", N, "F_ZPopis_OS_List"},
    {"F_Podrucja_List", N, "F_Podrucja_List"},
    {"F_Amortizacione_Poreske_Grupe_List", N, "F_Amortizacione_Poreske_Grupe_List"},
    {"F_Ur_Avansi", N, "F_Ur_Avansi"},
    {"F_Ir_Avansi", N, "F_Ir_Avansi"},
    {"F_Kasa_Bar_Kod", N, "F_Kasa_Bar_Kod"},
    {"Pre_Dnevni_Promet_Maloprodaje", N, "Pre_Dnevni_Promet_Maloprodaje"},
    {"F_Porudzbenica_Lista", N, "F_Porudzbenica_Lista"},
    {"F_Ispravka_Lista", N, "F_Ispravka_Lista"},
    {"F_Ir_Avansi_Lista", N, "F_Ir_Avansi_Lista"},
    {"F_KR1_Lista", N, "F_KR1_Lista"},
    {"F_ZOOS_Poreski_Lista", N, "F_ZOOS_Poreski_Lista"},
    {"F_Povratnica_Kupcu_Lista", N, "F_Povratnica_Kupcu_Lista"},
    {"F_Radni_Nalog_Kratki_Lista", N, "F_Radni_Nalog_Kratki_Lista"},
    {"F_Izvod_Devizni_Lista", N, "F_Izvod_Devizni_Lista"},
    {"F_Otpremnica_Komision_Lista", N, "F_Otpremnica_Komision_Lista"},
    {"F_RN_Kratki_Braven_Lista", N, "F_RN_Kratki_Braven_Lista"},
    {"Pre_Zarada", N, "Pre_Zarada"},
    {"F_Porudzba_Kupca_Lista", N, "F_Porudzba_Kupca_Lista"},
    {"F_Tip_Uplate_Lista", N, "F_Tip_Uplate_Lista"},
    {"Pre_PK", N, "Pre_PK"},
    {"F_Mlp_Knjiga", N, "F_Mlp_Knjiga"},
    {"Pre_DPU", N, "Pre_DPU"},
    {"F_PL_Devizna_Kartica", N, "F_PL_Devizna_Kartica"},
    {"Pre_Dnevni_Intenzitet", N, "Pre_Dnevni_Intenzitet"},
    {"Pre_Dnevni_Pazari", N, "Pre_Dnevni_Pazari"},
    {"F_Blagajna_Vp_Lista", N, "F_Blagajna_Vp_Lista"},
    {"F_Blagajna_Lista", N, "F_Blagajna_Lista"},
    {"F_Krediti_List", N, "F_Krediti_List"},
    {"F_SLG_FIN", N, "F_SLG_FIN"},
    {"F_Isplate_FL_Vrste_List", N, "F_Isplate_FL_Vrste_List"},
    {"Pre_Fin_Partneri_Kratki", N, "Pre_Fin_Partneri_Kratki"},
    {"F_Ugovori_Lista", N, "F_Ugovori_Lista"},
    {"Pre_Struktura_Rashoda", N, "Pre_Struktura_Rashoda"},
    {"clsKasa", D, "clsKasa"},
    {"F_Mesecni_Parametri_Obracuna_Zarada", N, "F_Mesecni_Parametri_Obracuna_Zarada"},
    {"F_Delatnosti_Lista", N, "F_Delatnosti_Lista"},
    {"Pre_Adresar", N, "Pre_Adresar"},
    {"clsRoba", N, "clsRoba"},
    {"F_Obracun_PDV_Lista", N, "F_Obracun_PDV_Lista"},
    {"Pre_KPO", N, "Pre_KPO"},
    {"F_Cenovnik_Lista", N, "F_Cenovnik_Lista"},
    {"F_Kassas_Konto", N, "F_Kassas_Konto"},
    {"clsPrenos", N, "clsPrenos"},
    {"Pre_OS", N, "Pre_OS"},
    {"Pre_Prodavci", N, "Pre_Prodavci"},
    {"F_Isplate_Fizickim_Licima_Kartica", N, "F_Isplate_Fizickim_Licima_Kartica"},
    {"F_Obracun_Kursnih_Razlika_Lista", N, "F_Obracun_Kursnih_Razlika_Lista"},
    {"F_Kompenzacija_Lista", N, "F_Kompenzacija_Lista"},
    {"Pre_Plate_Po_Periodu", N, "Pre_Plate_Po_Periodu"},
    {"Pre_Korisnicke_Aktivnosti", N, "Pre_Korisnicke_Aktivnosti"},
    {"Pre_Pazari_Rekapitulacija", N, "Pre_Pazari_Rekapitulacija"},
    {"F_Serijski_Brojevi", N, "F_Serijski_Brojevi"},
    {"F__Pregled", N, "F__Pregled"},
    {"clsKlase", N, "clsKlase"},
    {"F_Kurs_Lista", N, "F_Kurs_Lista"},
    {"clsVirman", N, "clsVirman"},
    {"clsZPS", N, "clsZPS"},
    {"F_PL_PS", N, "F_PL_PS"},
    {"F_SLG_MinMaxKol", N, "F_SLG_MinMaxKol"},
    {"F_Komore", N, "F_Komore"},
    {"clsPrenos", N, "clsPrenos"},
    {"Pre_Prodaja_Lager", N, "Pre_Prodaja_Lager"},
    {"clsKomision", N, "clsKomision"},
    {"F_Vrste_Nabavki_Lista", N, "F_Vrste_Nabavki_Lista"},
    {"F_Status_Radnika_List", X, ""},
    {"F_Sss_List", X, ""},
    {"Pre_IOS", X, ""},
};
// Names the menu processes of this implementation add after the registry above: the eco-tax
// report has no process of its own there.
constexpr Red kDodatiURegistar[] = {
    {"Pre_Eko", N, "Pre_Eko"},
};

// The shared instances are held by QPointer, which does not own them: when a form is deleted on
// closing, its pointer turns null by itself and the next request makes a new one.
struct Stanje {
    Upisnik<QString, Tvorac> tvorci{QStringLiteral("modMetod")};
    QHash<QString, QPointer<QObject>> deljeni;  // shared instances by class
};

Stanje& stanje() {
    // Built on first use, so a supplier registered from a static initializer of another source
    // file still finds it constructed.
    static Stanje s;
    return s;
}

// What a name resolved to; `nov` when the object was made for this call.
struct Nadjen {
    // Left null when the name yields nothing, and callers test just that. For an open form klasa
    // is its object name, otherwise the class from the registry row.
    QObject* objekat = nullptr;
    QString klasa;
    bool nov = false;
};

const Unos* unos(const QString& ime) {
    // The match is exact, case included, and the first row wins: F_Zipr_Lista and clsPrenos stand
    // twice in the table with equal rows, so the second is not reached. The pointer stays valid
    // because the list is static and constant.
    for (const Unos& u : Registar())
        if (u.ime == ime) return &u;
    return nullptr;
}

// Gives a new object that the caller has to take care of. A class without a supplier, a supplier
// without a function and one that throws all end as nullptr, so callers need a single test.
QObject* napravi(const QString& klasa) {
    const Tvorac* t = stanje().tvorci.nadji(klasa);
    if (!t || !t->napravi) return nullptr;
    QObject* o = nullptr;
    try {
        o = t->napravi();
    } catch (...) {
        return nullptr;
    }
    // OtvorenaForma finds forms by object name. Without this step a form that sets no name of its
    // own would not be found again, and the next request would make a second one. A name the form
    // chose itself is kept.
    if (o && o->objectName().isEmpty()) o->setObjectName(klasa);
    return o;
}

// A form the registry yields is unloaded when it closes, as a closed form is loaded anew.
QObject* napraviIzRegistra(const QString& klasa) {
    // An object that is not a widget passes through unchanged. PrikaziIzbor and OtvoriFormu call
    // napravi instead, since they delete the form themselves or decide on the attribute later.
    QObject* o = napravi(klasa);
    if (auto* w = qobject_cast<QWidget*>(o)) w->setAttribute(Qt::WA_DeleteOnClose);
    return o;
}

Nadjen nadji(const QString& ime) {
    // An open form goes first, before the registry is read, so it answers even for a name that is
    // not in the table or is marked Nijedna, and a Nova name does not open a second form beside
    // it.
    if (QWidget* w = OtvorenaForma(ime)) return {w, w->objectName(), false};
    const Unos* u = unos(ime);
    if (!u || u->nacin == Nacin::Nijedna) return {};
    if (u->nacin == Nacin::Deljena) {
        // The key is the class and not the menu name, so names that share a class share the
        // instance. If making it fails, the pointer stays null and the next call tries again.
        QPointer<QObject>& deljen = stanje().deljeni[u->klasa];
        if (!deljen) deljen = napraviIzRegistra(u->klasa);
        // Not marked as new although it may just have been made: PokreniMetod deletes new objects
        // that are not visible forms, and a shared one has to outlive the call.
        return {deljen.data(), u->klasa, false};
    }
    return {napraviIzRegistra(u->klasa), u->klasa, true};
}

// Only a property the class declares is written; no dynamic property is added. One it does
// not declare is passed over and recorded.
void postaviSvojstvo(QObject* o, const QString& klasa, const char* ime, int vrednost) {
    // An id of 0 or below counts as not given, and the property keeps the value it has.
    if (!o || vrednost <= 0) return;
    const QMetaObject* m = o->metaObject();
    const int i = m->indexOfProperty(ime);
    if (i < 0) {
        promasaji::zabelezi(klasa, QStringLiteral("svojstvo"), QString::fromLatin1(ime));
        return;
    }
    // A setter that throws does not stop the call; the method is still invoked afterwards.
    try {
        m->property(i).write(o, vrednost);
    } catch (...) {
    }
}

// A method the supplier does not declare, or one the object cannot take, answers like a name
// that yields nothing; one it declares but the object lacks is recorded besides. A failure
// inside it is reported, never left silent.
void pozovi(QObject* o, const QString& klasa, const QString& metod) {
    // The supplier is looked up by klasa, which for an open form is its object name. A form under
    // a name without a supplier therefore gets the message even if it has the method.
    const Tvorac* t = stanje().tvorci.nadji(klasa);
    if (!t || !t->ulazi.contains(metod)) return MeniNijeDefinisan();
    try {
        // "Show" on a widget goes through Prikazi, so it works for a class without a Show() of its
        // own and also brings the window to the front. The supplier still has to list "Show" among
        // its entries.
        auto* w = qobject_cast<QWidget*>(o);
        if (w && metod == QLatin1String("Show"))
            Prikazi(w);
        else if (!QMetaObject::invokeMethod(o, metod.toUtf8().constData(), Qt::DirectConnection)) {
            // invokeMethod answers false when the object has no invokable method of this name that
            // takes no arguments, for instance a plain member function that is neither a slot nor
            // Q_INVOKABLE.
            promasaji::zabelezi(klasa, QStringLiteral("metod"), metod);
            MeniNijeDefinisan();
        }
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, klasa, metod);
    } catch (...) {
        // Something thrown that is not a std::exception carries no text to report, so the general
        // message stands in for it.
        MeniNijeDefinisan();
    }
}

}  // namespace

const QList<Unos>& Registar() {
    // Built once, on the first call. The added rows come last, so in a search by name a row of
    // kRegistar would win over an added one of the same name.
    static const QList<Unos> registar = [] {
        QList<Unos> l;
        l.reserve(std::size(kRegistar) + std::size(kDodatiURegistar));
        for (const Red& r : kRegistar)
            l.append({QString::fromLatin1(r.ime), r.nacin, QString::fromLatin1(r.klasa)});
        for (const Red& r : kDodatiURegistar)
            l.append({QString::fromLatin1(r.ime), r.nacin, QString::fromLatin1(r.klasa)});
        return l;
    }();
    return registar;
}

void registruj(const QString& klasa, Tvorac t) { stanje().tvorci.registruj(klasa, std::move(t)); }
Tvorac zameni(const QString& klasa, Tvorac t) {
    const Tvorac* p = tvorac(klasa);
    // A copy, because the entry it comes from is replaced or removed below. Passing the returned
    // value back to zameni restores the earlier state: if there was no supplier, the returned one
    // is empty and the class is removed again.
    Tvorac prethodni = p ? *p : Tvorac{};
    if (t.napravi)
        stanje().tvorci.zameni(klasa, std::move(t));
    else
        odjavi(klasa);
    return prethodni;
}

const Tvorac* tvorac(const QString& klasa) { return stanje().tvorci.nadji(klasa); }

void odjavi(const QString& klasa) {
    stanje().tvorci.odjavi(klasa);
    // The shared instance goes with its supplier. take() removes the entry before the delete, so
    // code run by the destructor no longer finds it in the table. Other open forms of the class
    // are left alone.
    if (QPointer<QObject> deljen = stanje().deljeni.take(klasa)) delete deljen.data();
}

bool jeRegistrovana(const QString& klasa) { return stanje().tvorci.sadrzi(klasa); }

QStringList RegistrovaneKlase() {
    QStringList k;
    for (const auto& [klasa, t] : stanje().tvorci.unosi()) k << klasa;
    return k;
}

QStringList Ulazi(const QString& klasa) {
    const Tvorac* t = stanje().tvorci.nadji(klasa);
    // An unknown class and a supplier that lists no methods both give an empty list;
    // jeRegistrovana tells them apart.
    return t ? t->ulazi : QStringList();
}

// For a Nova name each call can make another object, and the clean-up in PokreniMetod does not
// happen here. A shared instance or an open form can come back just as well, so the pointer alone
// does not show who should delete it.
QObject* DajObjekat(const QString& ime) { return nadji(ime).objekat; }

int PokreniMetod(const QString& ime, const QString& metod, int lngKlsIdBUS, int lngKlsIdBaza) {
    // Only an empty name gives -1. An unknown name or a failed method gives 0 like a success, and
    // the user learns of it from the message.
    if (ime.isEmpty()) return -1;
    Nadjen n;
    try {
        // If this throws, n keeps its null object and the name is treated as one that yields
        // nothing.
        n = nadji(ime);
    } catch (...) {
    }
    if (!n.objekat) {
        MeniNijeDefinisan();
        return 0;
    }
    // A setter or the method itself may destroy the object. The guarded pointer then turns null,
    // and the checks below skip the call or the delete.
    const QPointer<QObject> o = n.objekat;
    postaviSvojstvo(o, n.klasa, "lngKlsIdBUS", lngKlsIdBUS);
    postaviSvojstvo(o, n.klasa, "lngKlsIdBaza", lngKlsIdBaza);
    if (o) pozovi(o, n.klasa, metod);
    // An object made for the call lives on only as an open form.
    if (n.nov && o) {
        // An object such as clsFin, made for one call, is deleted as soon as its method returns,
        // and so is a form the method did not leave visible. A visible form stays and is deleted
        // when it closes.
        auto* w = qobject_cast<QWidget*>(o.data());
        if (!w || !w->isVisible()) delete o.data();
    }
    return 0;
}

QObject* NapraviFormu(const QString& klasa) {
    // The result may be a form that is already open and in use elsewhere, not one made for the
    // caller. A new one has no delete-on-close attribute set here, and a failed one comes back as
    // nullptr with no message.
    if (QWidget* w = OtvorenaForma(klasa)) return w;
    return napravi(klasa);
}

std::unique_ptr<QObject> PrikaziIzbor(const QString& klasa,
                                      const std::function<void(QObject*)>& pripremi) {
    // The unique_ptr has to own what it holds, so a form that is already open is not taken: the
    // choice is refused with the message and an empty pointer. Going through napravi also leaves
    // delete-on-close unset here, which would otherwise compete with the unique_ptr for the
    // delete.
    std::unique_ptr<QObject> f(OtvorenaForma(klasa) ? nullptr : napravi(klasa));
    if (!f) {
        MeniNijeDefinisan();
        return f;
    }
    // Inputs are set before the dialog runs, since PrikaziModalno is called with the form already
    // prepared. The form is returned alive afterwards so that the caller can read the choice from
    // it.
    if (pripremi) pripremi(f.get());
    Modalno::PrikaziModalno(f.get());
    return f;
}

std::unique_ptr<QObject> PrikaziIzbor(
    const QString& klasa, std::initializer_list<std::pair<const char*, QVariant>> ulazi) {
    // The captured list only refers to the caller's array. That is enough because the function
    // runs before this call returns; it must not be stored for later.
    return PrikaziIzbor(klasa, [ulazi](QObject* f) {
        // Unlike postaviSvojstvo, setProperty adds a dynamic property when the class does not
        // declare the name, and values of 0 are passed on too.
        for (const auto& [ime, v] : ulazi) f->setProperty(ime, v);
    });
}

QObject* OtvoriFormu(const QString& klasa, bool modalno) {
    QWidget* otvorena = OtvorenaForma(klasa);
    QObject* forma = otvorena ? otvorena : napravi(klasa);
    if (!forma) {
        MeniNijeDefinisan();
        return nullptr;
    }
    if (modalno) {
        const QPointer<QObject> f = forma;
        // A failure in the dialog is dropped here so that the clean-up below still runs.
        try {
            Modalno::PrikaziModalno(forma);
        } catch (...) {
        }
        // Only a form made by this call is deleted, and only if it still exists; one that was open
        // before stays with its owner. The modal way returns nullptr on success too, so the result
        // says nothing about the outcome.
        if (!otvorena && f) delete f.data();
        return nullptr;
    }
    auto* w = qobject_cast<QWidget*>(forma);
    if (!w) {
        // An open form is always a widget, so what gets here was made just above and has no other
        // owner.
        delete forma;
        return nullptr;
    }
    // A new form has no owner once it is shown, so closing it has to delete it. A form that was
    // already open keeps the setting it had.
    if (!otvorena) w->setAttribute(Qt::WA_DeleteOnClose);
    Prikazi(w);
    return w;
}

QWidget* OtvorenaForma(const QString& ime) {
    // The list also holds hidden top-level widgets, so "open" here means that the form exists, not
    // that it is visible. A widget placed inside another window is not found.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == ime) return w;
    return nullptr;
}

void MeniNijeDefinisan() {
    modOpsti::PrikaziPoruku(4, 4, QStringLiteral("Meni"), QStringLiteral("Meni nije definisan"));
}

void Prikazi(QWidget* w) {
    // Show() with a capital letter is a method the form's class declares for itself, distinct from
    // Qt's show(); where it exists it replaces the plain call.
    if (w->metaObject()->indexOfMethod("Show()") >= 0)
        QMetaObject::invokeMethod(w, "Show", Qt::DirectConnection);
    else
        w->show();
    // A form that was already visible behind other windows would otherwise stay there after being
    // asked for again.
    w->raise();
    w->activateWindow();
}

void PostaviVrstuDelatnosti() {
    sesija().strVrstaDelatnosti = QStringLiteral("AGENCIJA");
    // The flag is derived from the text set above, so with AGENCIJA it is false.
    sesija().blnUgostitelj = sesija().strVrstaDelatnosti == QLatin1String("UGOSTITELJ");
}

}  // namespace zorel::modMetod
