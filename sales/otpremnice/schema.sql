-- @verzija 1
-- Delivery notes, as far as the invoices read them: the note's date, the invoice that billed
-- it and the consignment store it delivers into; the lines' articles and discounts.
CREATE TABLE Zi_Otp (
    Zo_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Zlg_Id_Komision INTEGER REFERENCES Zag_Lag,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zir_Id INTEGER REFERENCES Zi_Rac,
    Zo_Red_Br INTEGER,
    Zo_Br_Dok VARCHAR(30),
    Zo_Datum DATETIME,
    Zo_Proknjizeno LOGICKI DEFAULT 0 NOT NULL,
    Zo_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zi_Otp_Zir ON Zi_Otp (Zir_Id, Zo_Datum);
CREATE INDEX IX_Zi_Otp_Komision ON Zi_Otp (Zlg_Id_Komision, Zo_Datum);
CREATE TABLE Si_Otp (
    So_Id @ID@,
    Zo_Id INTEGER NOT NULL REFERENCES Zi_Otp ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    So_Kolicina DOUBLE PRECISION DEFAULT 0,
    So_Rabat DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Si_Otp_Zo ON Si_Otp (Zo_Id, Rob_Id);
-- @verzija 2
-- The buyer's business unit of a note; the line's ordinal, description, prices, work order and
-- the quantity returned, which the invoicing of notes reads.
ALTER TABLE Zi_Otp ADD COLUMN Pj_Id_Kupca INTEGER REFERENCES Poslovne_Jedinice;
ALTER TABLE Si_Otp ADD COLUMN So_Red_Br INTEGER;
ALTER TABLE Si_Otp ADD COLUMN So_Opis VARCHAR(500);
ALTER TABLE Si_Otp ADD COLUMN So_Pros_Cen DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Si_Otp ADD COLUMN So_Cena DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Si_Otp ADD COLUMN So_Vraceno DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Si_Otp ADD COLUMN Znl_Id INTEGER;
CREATE INDEX IX_Zi_Otp_Kom_Datum ON Zi_Otp (Kom_Id, Zo_Datum);
-- @verzija 3
-- The whole note: warehouse, buyer's person, recipient, order, type, account, delivery details,
-- due date, time, value and marks; the line's rate and density. The posted flag and the line's
-- prices take their lasting names.
ALTER TABLE Zi_Otp RENAME COLUMN Zo_Proknjizeno TO Zo_Proknjizeno_Rob;
ALTER TABLE Zi_Otp ADD COLUMN Mag_Id INTEGER;
ALTER TABLE Zi_Otp ADD COLUMN Fl_Id INTEGER;
ALTER TABLE Zi_Otp ADD COLUMN Pl_Id_Primalac INTEGER;
ALTER TABLE Zi_Otp ADD COLUMN Zipor_Id INTEGER;
ALTER TABLE Zi_Otp ADD COLUMN Tot_Id INTEGER;
ALTER TABLE Zi_Otp ADD COLUMN Tr_Id INTEGER;
ALTER TABLE Zi_Otp ADD COLUMN Zo_Napomena VARCHAR(250);
ALTER TABLE Zi_Otp ADD COLUMN Zo_Robu_Primio VARCHAR(100);
ALTER TABLE Zi_Otp ADD COLUMN Zo_Broj_LK VARCHAR(100);
ALTER TABLE Zi_Otp ADD COLUMN Zo_Broj_Vozila VARCHAR(30);
ALTER TABLE Zi_Otp ADD COLUMN Zo_Ime_Vozaca VARCHAR(100);
ALTER TABLE Zi_Otp ADD COLUMN Zo_Mesto_Isporuke VARCHAR(50);
ALTER TABLE Zi_Otp ADD COLUMN Zo_Valuta DATETIME;
ALTER TABLE Zi_Otp ADD COLUMN Zo_Vreme DATETIME;
ALTER TABLE Zi_Otp ADD COLUMN Zo_Vrednost DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Zi_Otp ADD COLUMN Zo_Storno LOGICKI DEFAULT 0 NOT NULL;
ALTER TABLE Si_Otp RENAME COLUMN So_Pros_Cen TO So_Pros_Cena;
ALTER TABLE Si_Otp RENAME COLUMN So_Cena TO So_Prod_Cena;
ALTER TABLE Si_Otp ADD COLUMN Por_Id INTEGER;
ALTER TABLE Si_Otp ADD COLUMN So_Gustina DOUBLE PRECISION DEFAULT 0;
CREATE TABLE Tipovi_Otpremnica (
    Tot_Id @ID@,
    Tot_Naziv VARCHAR(50)
);
-- @verzija 4
-- The note types as a database class for the generic chooser: its list, one object and chooser
-- texts, and the chooser's view showing the name.
INSERT INTO Klase (Kls_Id_Roditelj, Kls_Ime, Kls_NAZIV, Kls_Tabela, Kls_Tip)
    VALUES (0, 'clsTipoviOtpremnica', 'Tipovi otpremnica', 'Tipovi_Otpremnica', 3);
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 1, 'SELECT Tot_Id, Tot_Naziv FROM Tipovi_Otpremnica WHERE Tot_Id > 0'
    FROM Klase WHERE Kls_Ime = 'clsTipoviOtpremnica';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 2, 'SELECT Tot_Id, Tot_Naziv FROM Tipovi_Otpremnica'
    FROM Klase WHERE Kls_Ime = 'clsTipoviOtpremnica';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 8, 'SELECT Tot_Id, Tot_Naziv FROM Tipovi_Otpremnica WHERE Tot_Id > 0'
    FROM Klase WHERE Kls_Ime = 'clsTipoviOtpremnica';
INSERT INTO Prikazi (Kls_Id, Vp_Id, Pri_NAZIV, Pri_Opis, Pri_SQL)
    SELECT Kls_Id, 8, 'Prikaz br. 1', '', '' FROM Klase WHERE Kls_Ime = 'clsTipoviOtpremnica';
INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje)
    SELECT Kls_Id, 1, 'Tot_Naziv', 'Naziv', 'Tot_Naziv' FROM Klase
    WHERE Kls_Ime = 'clsTipoviOtpremnica';
INSERT INTO Prikaz_Svojstva (Svoj_Id, Vp_Id, Pri_Id, Psv_Red_Br, Psv_Labela, Psv_Sirina, Psv_Zbirno, Psv_Grupisati, Psv_Aktivno)
    SELECT s.Svoj_Id, 1, p.Pri_Id, 1, 'Naziv', 30, 0, 0, -1
    FROM Svojstva s
    JOIN Klase k ON k.Kls_Id = s.Kls_Id
    JOIN Prikazi p ON p.Kls_Id = k.Kls_Id AND p.Vp_Id = 8
    WHERE k.Kls_Ime = 'clsTipoviOtpremnica';
-- @verzija 5
-- The note a storno copy reverses: one storno copy per note.
ALTER TABLE Zi_Otp ADD COLUMN Zo_Id_Storniran INTEGER REFERENCES Zi_Otp ON DELETE SET NULL;
CREATE UNIQUE INDEX UX_Zi_Otp_Storniran ON Zi_Otp (Zo_Id_Storniran);
-- @verzija 6
-- A positive ordinal is unique within the firm, the year of the note's date and its stock
-- location (the SELVAR layout counts ordinals per location; elsewhere the numbering lock keeps
-- them apart over the firm's notes); a number likewise, except on a storno copy, which keeps
-- its note's number. A note that already repeated an ordinal or a number keeps it: it is
-- marked with its own id, every other note with 0.
ALTER TABLE Zi_Otp ADD COLUMN Zo_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Otp SET Zo_Red_Br_Ponovljen = Zo_Id WHERE Zo_Red_Br > 0 AND Zo_Id NOT IN (SELECT MIN(Zo_Id) FROM Zi_Otp WHERE Zo_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zo_Datum)@, COALESCE(Zlg_Id, 0), Zo_Red_Br);
CREATE UNIQUE INDEX UX_Zi_Otp_Red_Br ON Zi_Otp (Kom_Id, @GODINA(Zo_Datum)@, (COALESCE(Zlg_Id, 0)), Zo_Red_Br, Zo_Red_Br_Ponovljen) WHERE Zo_Red_Br > 0;
ALTER TABLE Zi_Otp ADD COLUMN Zo_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Otp SET Zo_Br_Dok_Ponovljen = Zo_Id WHERE Zo_Br_Dok IS NOT NULL AND Zo_Br_Dok <> '' AND Zo_Id_Storniran IS NULL AND Zo_Id NOT IN (SELECT MIN(Zo_Id) FROM Zi_Otp WHERE Zo_Br_Dok IS NOT NULL AND Zo_Br_Dok <> '' AND Zo_Id_Storniran IS NULL GROUP BY Kom_Id, @GODINA(Zo_Datum)@, COALESCE(Zlg_Id, 0), Zo_Br_Dok);
CREATE UNIQUE INDEX UX_Zi_Otp_Br_Dok ON Zi_Otp (Kom_Id, @GODINA(Zo_Datum)@, (COALESCE(Zlg_Id, 0)), Zo_Br_Dok, Zo_Br_Dok_Ponovljen) WHERE Zo_Br_Dok IS NOT NULL AND Zo_Br_Dok <> '' AND Zo_Id_Storniran IS NULL;
