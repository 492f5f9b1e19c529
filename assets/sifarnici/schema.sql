-- @verzija 1
-- The fixed-asset code lists. Categories, statuses, depreciation groups, tax groups and activity
-- types are common to every firm; locations belong to one firm. Every reference is a declared
-- key (ids of 0 stored as Null), so an entry still in use cannot be deleted.
-- The depreciation kinds are read only: 1 "Proporcionalni" depreciates asset by asset, 2
-- "Degresivni" is the kind of the pooled tax groups, each depreciated as one item.
CREATE TABLE Vrste_Amortizacija (
    Va_Id @ID@,
    Va_Naziv VARCHAR(50)
);
INSERT INTO Vrste_Amortizacija (Va_Naziv) VALUES ('Proporcionalni');
INSERT INTO Vrste_Amortizacija (Va_Naziv) VALUES ('Degresivni');
-- @tabela Kategorije_OS
-- @tabela Status_OS
-- Status 1 is the one a new asset is proposed.
INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv, Stos_Amortizacija, Stos_Revalorizacija,
    Stos_Aktivno, Stos_Popis) VALUES ('1', 'U funkciji', -1, 0, -1, -1);
-- @tabela Lokacije_OS
-- @tabela Amortizacione_Grupe
CREATE INDEX IX_Amortizacione_Grupe_Sifra ON Amortizacione_Grupe (Amgr_Sifra);
-- @tabela Amortizacione_Poreske_Grupe
-- @tabela Tipovi_Aktivnosti_OS
CREATE TABLE Moguce_Promene_Statusa (
    Mps_Id @ID@,
    Taos_Id INTEGER NOT NULL REFERENCES Tipovi_Aktivnosti_OS,
    Stos_Id_Izvor INTEGER NOT NULL REFERENCES Status_OS (Stos_Id),
    Stos_Id_Ponor INTEGER NOT NULL REFERENCES Status_OS (Stos_Id)
);
CREATE INDEX IX_Moguce_Promene_Statusa_Taos ON Moguce_Promene_Statusa (Taos_Id);
CREATE INDEX IX_Moguce_Promene_Statusa_Izvor ON Moguce_Promene_Statusa (Stos_Id_Izvor);
CREATE INDEX IX_Moguce_Promene_Statusa_Ponor ON Moguce_Promene_Statusa (Stos_Id_Ponor);
-- The tax groups as a database class for the generic chooser: its list, one-object and chooser
-- texts and the view of its name.
INSERT INTO Klase (Kls_Id_Roditelj, Kls_Ime, Kls_NAZIV, Kls_Tabela, Kls_Tip)
    VALUES (0, 'clsPoreskeAmortizacioneGrupe', 'Amortizacione poreske grupe', 'Amortizacione_Poreske_Grupe', 3);
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 1, 'SELECT Ampgr_Id, Ampgr_Red_Br, Ampgr_Naziv, Ampgr_Stopa FROM Amortizacione_Poreske_Grupe WHERE Ampgr_Id > 0'
    FROM Klase WHERE Kls_Ime = 'clsPoreskeAmortizacioneGrupe';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 2, 'SELECT Ampgr_Id, Ampgr_Red_Br, Ampgr_Naziv, Ampgr_Stopa, Va_Id FROM Amortizacione_Poreske_Grupe'
    FROM Klase WHERE Kls_Ime = 'clsPoreskeAmortizacioneGrupe';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 8, 'SELECT Ampgr_Id, Ampgr_Red_Br, Ampgr_Naziv FROM Amortizacione_Poreske_Grupe WHERE Ampgr_Id > 0'
    FROM Klase WHERE Kls_Ime = 'clsPoreskeAmortizacioneGrupe';
INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje)
    SELECT Kls_Id, 1, 'Ampgr_Naziv', 'Naziv', 'Ampgr_Naziv' FROM Klase WHERE Kls_Ime = 'clsPoreskeAmortizacioneGrupe';
INSERT INTO Prikazi (Kls_Id, Vp_Id, Pri_NAZIV, Pri_Opis, Pri_SQL)
    SELECT Kls_Id, 1, 'Prikaz br. 1', '', '' FROM Klase WHERE Kls_Ime = 'clsPoreskeAmortizacioneGrupe';
INSERT INTO Prikazi (Kls_Id, Vp_Id, Pri_NAZIV, Pri_Opis, Pri_SQL)
    SELECT Kls_Id, 8, 'Prikaz br. 1', '', '' FROM Klase WHERE Kls_Ime = 'clsPoreskeAmortizacioneGrupe';
INSERT INTO Prikaz_Svojstva (Svoj_Id, Vp_Id, Pri_Id, Psv_Red_Br, Psv_Labela, Psv_Sirina, Psv_Zbirno, Psv_Grupisati, Psv_Aktivno)
    SELECT s.Svoj_Id, p.Vp_Id, p.Pri_Id, 1, s.Svoj_Naziv, 30, 0, 0, -1
    FROM Svojstva s
    JOIN Klase k ON k.Kls_Id = s.Kls_Id
    JOIN Prikazi p ON p.Kls_Id = k.Kls_Id
    WHERE k.Kls_Ime = 'clsPoreskeAmortizacioneGrupe';
