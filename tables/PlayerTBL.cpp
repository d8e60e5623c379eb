/*
 * Loads the player cards and indexes them twice: dicData owns the rows by card id, and dicUnique
 * lists pointers to those rows by player id. LoadData fills both in the same pass, so the two stay
 * in step, and Destroy empties both.
 */
#include "tables/PlayerTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerData* PlayerTBL::GetData(int cardTID) {
    const PlayerTBL& table = Inst();
    if (const PlayerData* data = table.dicData.Find(cardTID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : player({1}) is not exists!", table.ToString(), cardTID));
    return nullptr;
}

const std::vector<const PlayerData*>* PlayerTBL::FindUniqueTID(int UniqueTID) {
    const PlayerTBL& table = Inst();
    if (const auto* list = table.dicUnique.Find(UniqueTID)) return list;
    engine::Log::Error(engine::Format("[TBL] {0} : playerTID({1}) is not exists!", table.ToString(), UniqueTID));
    return nullptr;
}

// Tests for a player without the error line that FindUniqueTID writes on a miss.
bool PlayerTBL::IsHasUniqueTID(int uniqueTID) { return Inst().dicUnique.Contains(uniqueTID); }

int PlayerTBL::GetCount() { return static_cast<int>(Inst().dicData.Size()); }

// The first card of a player creates the list; later ones are added behind it. The pointer is
// borrowed and must refer to a row held in dicData.
void PlayerTBL::AddUniqueList(int playerTID, const PlayerData* data) { dicUnique[playerTID].push_back(data); }

std::string PlayerTBL::ToString() const { return engine::Format("PlayerTBL({0})", static_cast<int>(dicData.Size())); }

void PlayerTBL::Destroy() {
    // The index goes first, so it never holds pointers to rows already destroyed.
    dicUnique.Clear();
    dicData.Clear();
}

bool PlayerTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerData data;
        data.cardTID = row.Int(0);
        data.cardKindTID = row.Int(1);
        data.cardTitleTID = row.Int(2);
        data.playerTID = row.Int(3);
        data.year = row.Int(4);
        data.teamGroupTID = row.Int(5);
        data.teamTID = row.Int(6);
        data.nameData = PlayerName(row.Int(7), StringPlayerType::ShortName);
        data.backNO = row.Int(8);
        data.mainposition = static_cast<PlayerPosition>(row.Int(9));
        data.hithand = static_cast<PlayerHand>(row.Int(10));
        data.throwhand = static_cast<PlayerPitcherHand>(row.Int(11));
        data.skin = row.Int(12);
        data.photo = row.Text(13);
        data.photoPath = row.Text(14);
        data.partsTID = row.Int(15);
        const std::string& monthly = row.Text(16);
        // Both "0" and "-" stand for no value in the file and become the empty text, so readers
        // need only one test.
        data.monthly = monthly == "0" || monthly == "-" ? std::string() : monthly;
        data.isExcluded = row.Byte(17);
        // Taken out before the row is moved into the table, as it is still needed for the index.
        int playerTID = data.playerTID;
        const PlayerData& stored = TableLoad::AddUnique(dicData, data.cardTID, std::move(data), row);
        // The index needs the address of the stored row; the local one ends with this callback.
        AddUniqueList(playerTID, &stored);
    });
}
