// The save record classes as the other runtime sees them: the same class names, field names,
// field types and field order as the game's records, so its binary formatter reads and writes
// the game's save files.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class PlayerData {
    public int exp;
    public int hp;
    public int atk;
    public int def;
    public int spd;
    public int totalPoint;
    public int remainingPoint;
    public int gold;
    public int gem;
    public int energy;
    public int maxSlot;
    public bool isFreeAds;
    public bool isFreeEnergy;

    public PlayerData(int exp, int hp, int atk, int def, int spd, int totalPoint, int remainingPoint,
                      int gold, int gem, int energy, int maxSlot, bool isFreeAds, bool isFreeEnergy) {
        this.exp = exp;
        this.hp = hp;
        this.atk = atk;
        this.def = def;
        this.spd = spd;
        this.totalPoint = totalPoint;
        this.remainingPoint = remainingPoint;
        this.gold = gold;
        this.gem = gem;
        this.energy = energy;
        this.maxSlot = maxSlot;
        this.isFreeAds = isFreeAds;
        this.isFreeEnergy = isFreeEnergy;
    }
}

[Serializable]
public class ItemOwn {
    public int id;
    public int itemId;
    public string type;
    public string name;
    public string desc;
    public string grade;
    public int hpup;
    public int atkup;
    public int defup;
    public int spdup;
    public int price;
    public string costType;
    public string effect;
    public bool isEquip;
    public int plusStat;

    public ItemOwn(int id, int itemId, string type, string name, string desc, string grade, int hpup,
                   int atkup, int defup, int spdup, int price, string costType, string effect,
                   bool isEquip, int plusStat) {
        this.id = id;
        this.itemId = itemId;
        this.type = type;
        this.name = name;
        this.desc = desc;
        this.grade = grade;
        this.hpup = hpup;
        this.atkup = atkup;
        this.defup = defup;
        this.spdup = spdup;
        this.price = price;
        this.costType = costType;
        this.effect = effect;
        this.isEquip = isEquip;
        this.plusStat = plusStat;
    }
}

[Serializable]
public class ItemData {
    public List<ItemOwn> itemOwn;

    public ItemData(List<ItemOwn> itemOwn) {
        this.itemOwn = itemOwn;
    }
}

[Serializable]
public class PetOwn {
    public int id;
    public string name;
    public string desc;
    public int grade;
    public int baseHp;
    public int baseAtk;
    public int baseDef;
    public int baseSpd;
    public int currentExp;
    public bool isOwn;
    public bool isEquip;
    public int plusStat;
    public int material1;
    public int material2;
    public int material3;
    public int material4;

    public PetOwn(int id, string name, string desc, int grade, int baseHp, int baseAtk, int baseDef,
                  int baseSpd, int currentExp, bool isOwn, bool isEquip, int plusStat,
                  int material1, int material2, int material3, int material4) {
        this.id = id;
        this.name = name;
        this.desc = desc;
        this.grade = grade;
        this.baseHp = baseHp;
        this.baseAtk = baseAtk;
        this.baseDef = baseDef;
        this.baseSpd = baseSpd;
        this.currentExp = currentExp;
        this.isOwn = isOwn;
        this.isEquip = isEquip;
        this.plusStat = plusStat;
        this.material1 = material1;
        this.material2 = material2;
        this.material3 = material3;
        this.material4 = material4;
    }
}

[Serializable]
public class PetData {
    public List<PetOwn> petOwn;

    public PetData(List<PetOwn> petOwn) {
        this.petOwn = petOwn;
    }
}

[Serializable]
public class SkillData {
    public int skillHP1, skillHP2, skillHP3, skillHP4, skillHP5;
    public int skillATK1, skillATK2, skillATK3, skillATK4, skillATK5;
    public int skillDEF1, skillDEF2, skillDEF3, skillDEF4, skillDEF5;
    public int skillSPD1, skillSPD2, skillSPD3, skillSPD4, skillSPD5;

    public SkillData(int[] levels) {
        skillHP1 = levels[0]; skillHP2 = levels[1]; skillHP3 = levels[2];
        skillHP4 = levels[3]; skillHP5 = levels[4];
        skillATK1 = levels[5]; skillATK2 = levels[6]; skillATK3 = levels[7];
        skillATK4 = levels[8]; skillATK5 = levels[9];
        skillDEF1 = levels[10]; skillDEF2 = levels[11]; skillDEF3 = levels[12];
        skillDEF4 = levels[13]; skillDEF5 = levels[14];
        skillSPD1 = levels[15]; skillSPD2 = levels[16]; skillSPD3 = levels[17];
        skillSPD4 = levels[18]; skillSPD5 = levels[19];
    }
}

[Serializable]
public class StageData {
    public int[] stage1, stage2, stage3, stage4, stage5, stage6, stage7, stage8, stage9, stage10;
    public int[] stage11, stage12, stage13, stage14, stage15, stage16, stage17, stage18, stage19,
        stage20;
    public int[] stageEvent1, stageEvent2, stageEvent3, stageEvent4, stageEvent5;

    public StageData(int[][] arrays) {
        stage1 = arrays[0]; stage2 = arrays[1]; stage3 = arrays[2]; stage4 = arrays[3];
        stage5 = arrays[4]; stage6 = arrays[5]; stage7 = arrays[6]; stage8 = arrays[7];
        stage9 = arrays[8]; stage10 = arrays[9]; stage11 = arrays[10]; stage12 = arrays[11];
        stage13 = arrays[12]; stage14 = arrays[13]; stage15 = arrays[14]; stage16 = arrays[15];
        stage17 = arrays[16]; stage18 = arrays[17]; stage19 = arrays[18]; stage20 = arrays[19];
        stageEvent1 = arrays[20]; stageEvent2 = arrays[21]; stageEvent3 = arrays[22];
        stageEvent4 = arrays[23]; stageEvent5 = arrays[24];
    }
}

[Serializable]
public class QuestData {
    public int[] progress;
    public int[] other;

    public QuestData(int[] progress, int[] other) {
        this.progress = progress;
        this.other = other;
    }
}

[Serializable]
public class QuestEventData {
    public int[] event1, event2, event3, event4, event5;

    public QuestEventData(int[] event1, int[] event2, int[] event3, int[] event4, int[] event5) {
        this.event1 = event1;
        this.event2 = event2;
        this.event3 = event3;
        this.event4 = event4;
        this.event5 = event5;
    }
}

[Serializable]
public class RewardData {
    public int getLogin1, getLogin2, getLogin3, getLogin4, getLogin5, getLogin6, getLogin7;

    public RewardData(int getLogin1, int getLogin2, int getLogin3, int getLogin4, int getLogin5,
                      int getLogin6, int getLogin7) {
        this.getLogin1 = getLogin1;
        this.getLogin2 = getLogin2;
        this.getLogin3 = getLogin3;
        this.getLogin4 = getLogin4;
        this.getLogin5 = getLogin5;
        this.getLogin6 = getLogin6;
        this.getLogin7 = getLogin7;
    }
}

[Serializable]
public class CodeData {
    public string[] code1, code2, code3, code4, code5;

    public CodeData(string[] code1, string[] code2, string[] code3, string[] code4,
                    string[] code5) {
        this.code1 = code1;
        this.code2 = code2;
        this.code3 = code3;
        this.code4 = code4;
        this.code5 = code5;
    }
}

[Serializable]
public class ConsumeData {
    public int item1, item2, item3, item4, item5, item6, item7, item8, item9;

    public ConsumeData(int[] counters) {
        item1 = counters[0]; item2 = counters[1]; item3 = counters[2];
        item4 = counters[3]; item5 = counters[4]; item6 = counters[5];
        item7 = counters[6]; item8 = counters[7]; item9 = counters[8];
    }
}

// Renders a record as "path=value" lines in field order, the same text the C++ tests make of
// their records.
public static class RecordDump {
    public static string Dump(object record) {
        var text = new System.Text.StringBuilder();
        text.Append(record.GetType().Name).Append('\n');
        Fields(record, "", text);
        return text.ToString();
    }

    static FieldInfo[] OrderedFields(Type type) {
        var fields = type.GetFields(BindingFlags.Public | BindingFlags.Instance);
        Array.Sort(fields, (a, b) => a.MetadataToken.CompareTo(b.MetadataToken));
        return fields;
    }

    static void Fields(object record, string prefix, System.Text.StringBuilder text) {
        foreach (var field in OrderedFields(record.GetType())) {
            Value(field.GetValue(record), prefix + field.Name, text);
        }
    }

    static void Value(object value, string path, System.Text.StringBuilder text) {
        if (value is int) {
            text.Append(path).Append('=').Append(((int)value).ToString()).Append('\n');
        } else if (value is bool) {
            text.Append(path).Append((bool)value ? "=true\n" : "=false\n");
        } else if (value is int[]) {
            var numbers = (int[])value;
            text.Append(path).Append("=[").Append(numbers.Length).Append(']');
            foreach (var number in numbers) text.Append(' ').Append(number.ToString());
            text.Append('\n');
        } else if (value is string[]) {
            var texts = (string[])value;
            text.Append(path).Append("=[").Append(texts.Length).Append(']');
            foreach (var element in texts) text.Append(' ').Append(Text(element));
            text.Append('\n');
        } else if (value is System.Collections.IList) {
            List(value, path, text);
        } else {
            text.Append(path).Append('=').Append(Text((string)value)).Append('\n');
        }
    }

    static void List(object list, string path, System.Text.StringBuilder text) {
        var type = list.GetType();
        var items = (System.Collections.IList)list;
        var version = type.GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance);
        text.Append(path).Append(".capacity=").Append(type.GetProperty("Capacity").GetValue(list, null)).Append('\n');
        text.Append(path).Append(".version=").Append(version.GetValue(list)).Append('\n');
        text.Append(path).Append(".size=").Append(items.Count).Append('\n');
        for (int i = 0; i < items.Count; ++i) {
            if (items[i] == null) throw new InvalidOperationException(path + " holds a null element");
            Fields(items[i], path + "[" + i + "].", text);
        }
    }

    static string Text(string value) {
        if (value == null) return "null";
        var text = new System.Text.StringBuilder("\"");
        foreach (var b in System.Text.Encoding.UTF8.GetBytes(value)) {
            if (b >= 0x20 && b <= 0x7E && b != '"' && b != '\\') {
                text.Append((char)b);
            } else {
                text.Append("\\x").Append(b.ToString("X2"));
            }
        }
        return text.Append('"').ToString();
    }
}
