// modMetod: the menu dispatcher. The registry names the forms and classes the menu can start
// and how each is yielded (the shared instance, a new object on every call, or none); each
// folder supplies the objects of its own forms and classes at start-up by class name. A
// process's method is called only when the supplier declares it an entry point.
#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QWidget;

namespace zorel::modMetod {

enum class Nacin { Deljena, Nova, Nijedna };

// One name of the registry and the class it yields.
struct Unos {
    QString ime;
    Nacin nacin;
    QString klasa;
};

// The registry in its order (duplicated names included; the first answers), then the names this
// implementation adds for its own menu processes ("Pre_Eko").
const QList<Unos>& Registar();

// What a folder supplies for a form or class. The object is made without a parent; forms are
// QWidgets, classes QObjects. `ulazi` are the methods a process may name ("Show" for a form;
// for a class its Q_INVOKABLE methods without arguments).
struct Tvorac {
    std::function<QObject*()> napravi;
    QStringList ulazi;
};

// Supplies the class; a class supplied twice throws DvostrukaRegistracija. zameni supplies or
// replaces it (one without `napravi` forgets it) and gives back the one it replaced; odjavi forgets
// it (tests).
void registruj(const QString& klasa, Tvorac t);
Tvorac zameni(const QString& klasa, Tvorac t);
void odjavi(const QString& klasa);
// What the class is supplied with; nullptr when it is not.
const Tvorac* tvorac(const QString& klasa);
bool jeRegistrovana(const QString& klasa);
// Every class supplied so far, sorted.
QStringList RegistrovaneKlase();
// The entry points its supplier declares for a class; empty when it is not supplied.
QStringList Ulazi(const QString& klasa);

// The names that built code or the menu reaches by name but that later subsystems bring: a
// form or class ("F_Pisma_Det") or a method of a supplied class ("clsStampa.Odstampaj_PPP_1").
// Each of them answers "Meni nije definisan" until it is built; the subsystem that builds one
// takes it off this list.
const QStringList& NajavljenaImena();

// The open form of that name, else what the registry yields for it; nullptr when the name is
// unknown, names no object, or its class is not supplied yet. A shared instance stays owned by
// the dispatcher; other objects belong to the caller.
QObject* DajObjekat(const QString& ime);

// Starts a menu process: -1 for an empty name; otherwise "Meni nije definisan" when there is
// no object, else lngKlsIdBUS / lngKlsIdBaza (properties) set when above 0 and the method
// called when declared. A class object made for the call is released after it. Returns 0.
int PokreniMetod(const QString& ime, const QString& metod, int lngKlsIdBUS, int lngKlsIdBaza);

// A form by its class name, outside the registry (the main window's fixed menus and toolbar):
// the open one, else a new one from its supplier; nullptr when not supplied.
QObject* NapraviFormu(const QString& klasa);
// NapraviFormu and show it (modally through Modalno); "Meni nije definisan" when there is no
// such form. Returns the form (alive until it closes, nullptr when shown modally or missing).
QObject* OtvoriFormu(const QString& klasa, bool modalno);
// A chooser by its class name: a new one, its inputs set as properties, shown modally, then
// handed to the caller to read its results; nullptr (after "Meni nije definisan") when it is
// not supplied or a form of that name is open (someone else's, never borrowed).
std::unique_ptr<QObject> PrikaziIzbor(
    const QString& klasa, std::initializer_list<std::pair<const char*, QVariant>> ulazi = {});
// The same, its inputs set by `pripremi` before it is shown.
std::unique_ptr<QObject> PrikaziIzbor(const QString& klasa,
                                      const std::function<void(QObject*)>& pripremi);

// The first open form of that name (objectName), nullptr when none.
QWidget* OtvorenaForma(const QString& ime);
// The message for a name that yields nothing: "Meni nije definisan".
void MeniNijeDefinisan();

// Shows a form (through its own Show() when it has one) and brings it to the front.
void Prikazi(QWidget* forma);

// The installation's business kind.
void PostaviVrstuDelatnosti();

}  // namespace zorel::modMetod
