-- @verzija 1
-- Payment methods, shared by every firm. Other areas rely on the ids 1 to 4, so the seeds go
-- into the new table in that order.
-- @tabela Nacin_Placanja
INSERT INTO Nacin_Placanja (Npl_Naziv, Npl_Oznaka, Npl_Izvod) VALUES ('Virmanski', 'V', -1);
INSERT INTO Nacin_Placanja (Npl_Naziv, Npl_Oznaka, Npl_Izvod) VALUES ('Čekovima', 'C', 0);
INSERT INTO Nacin_Placanja (Npl_Naziv, Npl_Oznaka, Npl_Izvod) VALUES ('Platnom karticom', 'K', 0);
INSERT INTO Nacin_Placanja (Npl_Naziv, Npl_Oznaka, Npl_Izvod) VALUES ('Gotovinski', 'G', 0);
-- Payment card kinds with their percentage.
-- @tabela Vrste_Platnih_Kartica
INSERT INTO Vrste_Platnih_Kartica (Vpk_Naziv, Vpk_Procenat) VALUES ('Visa', 0);
INSERT INTO Vrste_Platnih_Kartica (Vpk_Naziv, Vpk_Procenat) VALUES ('MasterCard', 0);
INSERT INTO Vrste_Platnih_Kartica (Vpk_Naziv, Vpk_Procenat) VALUES ('Maestro', 0);
INSERT INTO Vrste_Platnih_Kartica (Vpk_Naziv, Vpk_Procenat) VALUES ('DinaCard', 0);
INSERT INTO Vrste_Platnih_Kartica (Vpk_Naziv, Vpk_Procenat) VALUES ('American Express', 0);
-- Payment cards: a card kind with a partner and its own percentage.
-- @tabela Platne_Kartice
-- Statuses of outgoing invoices; a status is found by its account code, which is unique.
CREATE TABLE Status_Racuna (
    Sr_Id @ID@,
    Sr_Konto VARCHAR(8),
    Sr_Naziv VARCHAR(150),
    Sr_Opis VARCHAR(255),
    Sr_Oznaka VARCHAR(5)
);
CREATE UNIQUE INDEX Status_Racuna_Konto ON Status_Racuna (Sr_Konto);
INSERT INTO Status_Racuna (Sr_Konto, Sr_Naziv, Sr_Opis, Sr_Oznaka) VALUES ('204', 'Redovno', 'Potraživanja od kupaca u zemlji', '204');
INSERT INTO Status_Racuna (Sr_Konto, Sr_Naziv, Sr_Opis, Sr_Oznaka) VALUES ('205', 'Inostranstvo', 'Potraživanja od kupaca u inostranstvu', '205');
INSERT INTO Status_Racuna (Sr_Konto, Sr_Naziv, Sr_Opis, Sr_Oznaka) VALUES ('209', 'Sporno', 'Sumnjiva i sporna potraživanja', '209');
-- Payment types of bank-statement lines, per firm; Vbp_Id is the cash-desk movement kind.
CREATE TABLE Tipovi_Uplata (
    Tup_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Vbp_Id INTEGER REFERENCES Vrste_Blagajnickih_Promena,
    Tup_Naziv VARCHAR(100),
    Tup_Oznaka VARCHAR(10),
    Tup_Kolona_U_PK INTEGER,
    Tup_Blagajna LOGICKI,
    Tup_Iskljuciti_Iz_Kartice LOGICKI
);
CREATE INDEX Tipovi_Uplata_Kom ON Tipovi_Uplata (Kom_Id);
