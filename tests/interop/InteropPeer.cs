// The other runtime's side of the save-file interop tests.
//   write DIR  writes save files of every record class with its binary formatter, each with
//              the dump of the record it holds, and a manifest "name class expectation".
//   dump DIR   reads every file of DIR/manifest.txt with its binary formatter and writes the
//              dump of what it read as name.mono.dump.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class InteropPeer {
    public static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "write") return Write(args[1]);
        if (args.Length == 2 && args[0] == "dump") return DumpAll(args[1]);
        Console.Error.WriteLine("usage: write DIR | dump DIR");
        return 2;
    }

    static readonly UTF8Encoding Utf8 = new UTF8Encoding(false);

    static int DumpAll(string dir) {
        var formatter = new BinaryFormatter();
        foreach (var line in File.ReadAllLines(Path.Combine(dir, "manifest.txt"))) {
            var parts = line.Split(' ');
            string dump;
            try {
                using (var file = File.OpenRead(Path.Combine(dir, parts[0] + ".wps"))) {
                    var record = formatter.Deserialize(file);
                    if (record.GetType().Name != parts[1]) {
                        throw new InvalidDataException("read a " + record.GetType().Name);
                    }
                    dump = RecordDump.Dump(record);
                }
            } catch (Exception error) {
                dump = "ERROR " + error.GetType().Name + ": " + error.Message + "\n";
            }
            File.WriteAllText(Path.Combine(dir, parts[0] + ".mono.dump"), dump, Utf8);
        }
        return 0;
    }

    static int Write(string dir) {
        var manifest = new StringBuilder();
        var formatter = new BinaryFormatter();
        foreach (var sample in Samples()) {
            using (var file = File.Create(Path.Combine(dir, sample.Key + ".wps"))) {
                formatter.Serialize(file, sample.Value);
            }
            string dump;
            string expectation = "ok";
            try {
                dump = RecordDump.Dump(sample.Value);
            } catch (InvalidOperationException) {
                dump = "";
                expectation = "refused";
            }
            File.WriteAllText(Path.Combine(dir, sample.Key + ".dump"), dump, Utf8);
            manifest.Append(sample.Key).Append(' ').Append(sample.Value.GetType().Name)
                .Append(' ').Append(expectation).Append('\n');
        }
        File.WriteAllText(Path.Combine(dir, "manifest.txt"), manifest.ToString(), Utf8);
        return 0;
    }

    static ItemOwn WoodenShield(int id) {
        return new ItemOwn(id, 0, "shield", "Wooden Shield", "Basic Shield made by wood.", "1", 2, 0,
                           1, 0, 1000, "gold", "-", true, 0);
    }

    static ItemOwn WoodenBall(int id) {
        return new ItemOwn(id, 4, "ball", "Wooden Ball", "Ball made by wood.", "1", 0, 1, 0, 0, 1000,
                           "gold", "-", true, 0);
    }

    static readonly string[] Types = { "shield", "ball", "soul" };

    static ItemOwn SampleItem(int id, int n) {
        string grade = (n % 5 + 1).ToString();
        return new ItemOwn(id, n % 123, Types[n % 3], "Item number " + (n % 40),
                           "Description of item " + (n % 40) + ", made with care.", grade, n % 7,
                           n % 5, n % 3, n % 2, 1000 * (n % 5 + 1), n % 4 == 0 ? "gem" : "gold",
                           n % 6 == 0 ? "-" : "Set bonus " + grade, n % 9 == 0, n % 6);
    }

    static ItemData Inventory(int grown, int kept) {
        var list = new List<ItemOwn>();
        for (int i = 0; i < grown; ++i) list.Add(SampleItem(i, i));
        while (list.Count > kept) list.RemoveAt(list.Count / 2);
        for (int i = 0; i < list.Count; ++i) list[i].id = i;
        return new ItemData(list);
    }

    static string Repeat(string piece, int times) {
        return string.Concat(Enumerable.Repeat(piece, times));
    }

    static readonly string[] Awkward = {
        "\u00C9p\u00E9e de glace", "\U0001F409 dragon \U0001F525", "quote \" backslash \\",
        "tab\tnew\nline", Repeat("\u00E9", 64), Repeat("code-", 4000), ""
    };

    static PetData FirstRunPets() {
        return new PetData(new List<PetOwn> {
            new PetOwn(0, "Slime Falcon", "-", 3, 15, 2, 2, 3, 0, false, false, 0, 8, 17, 27, 95),
            new PetOwn(1, "Skull Hound", "-", 3, 15, 3, 2, 4, 0, false, false, 0, 92, 94, 9, 116),
            new PetOwn(2, "Frost Turtle", "-", 3, 20, 2, 3, 5, 0, false, false, 0, 45, 47, 48, 78),
            new PetOwn(3, "Talos", "-", 4, 30, 3, 4, 4, 0, false, false, 0, 11, 12, 117, 118),
            new PetOwn(4, "Quelzalcoatl", "-", 4, 20, 4, 3, 3, 0, false, false, 0, 49, 50, 66, 67),
            new PetOwn(5, "Kaizer", "-", 5, 30, 5, 4, 2, 0, false, false, 0, 51, 53, 102, 104),
        });
    }

    static int[] Filled(int length, int value) {
        return Enumerable.Repeat(value, length).ToArray();
    }

    static string[] FilledTexts(int length, string value) {
        return Enumerable.Repeat(value, length).ToArray();
    }

    static IEnumerable<KeyValuePair<string, object>> Samples() {
        var samples = new List<KeyValuePair<string, object>>();
        Action<string, object> add = (name, record) =>
            samples.Add(new KeyValuePair<string, object>(name, record));

        add("player-first-run", new PlayerData(0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60, false, false));
        add("player-extremes", new PlayerData(int.MaxValue, -20, -1, 0, 7, 12, 3, -250,
                                              int.MinValue, 99, -60, true, true));

        add("items-first-run", new ItemData(new List<ItemOwn> { WoodenShield(0), WoodenBall(1) }));
        add("items-empty", new ItemData(new List<ItemOwn>()));
        var cleared = new List<ItemOwn> { WoodenShield(0), WoodenBall(1) };
        cleared.Clear();
        add("items-cleared", new ItemData(cleared));
        var many = new List<ItemOwn>();
        for (int i = 0; i < 37; ++i) {
            var item = SampleItem(i, i * 7);
            if (i % 5 == 0) item.name = Awkward[(i / 5) % Awkward.Length];
            if (i % 11 == 0) item.desc = null;
            many.Add(item);
        }
        many.RemoveAt(3);
        many.RemoveAt(20);
        many.Insert(0, SampleItem(0, 500));
        add("items-37-grown-and-edited", new ItemData(many));
        add("items-1025-sold-to-10", Inventory(1025, 10));
        add("items-1000", Inventory(1000, 1000));
        var reserved = new List<ItemOwn>(100) { WoodenBall(0), WoodenShield(1), WoodenBall(2) };
        add("items-reserved-capacity", new ItemData(reserved));
        var trimmed = Inventory(13, 13).itemOwn;
        trimmed.TrimExcess();
        add("items-trimmed", new ItemData(trimmed));
        // Equal texts held by distinct string objects are written once each.
        var copies = new List<ItemOwn>();
        for (int i = 0; i < 3; ++i) {
            var item = WoodenShield(i);
            item.name = new string("Wooden Shield".ToCharArray());
            item.costType = new string("gold".ToCharArray());
            copies.Add(item);
        }
        add("items-equal-texts-not-shared", new ItemData(copies));
        add("items-null-element", new ItemData(new List<ItemOwn> { WoodenShield(0), null }));

        var odd = SampleItem(4, 4);
        odd.type = Awkward[0];
        odd.name = Awkward[1];
        odd.desc = Awkward[4];
        odd.grade = null;
        odd.effect = Awkward[6];
        odd.price = -1000;
        add("item-own-awkward", odd);

        add("pets-first-run", FirstRunPets());
        var pets = FirstRunPets();
        pets.petOwn[2].isOwn = true;
        pets.petOwn[2].isEquip = true;
        pets.petOwn[2].currentExp = 123456;
        pets.petOwn[5].isOwn = true;
        pets.petOwn[5].currentExp = -3;
        add("pets-owned", pets);
        var pet = FirstRunPets().petOwn[4];
        pet.name = Awkward[1];
        pet.desc = null;
        add("pet-own-awkward", pet);

        add("skills-empty", new SkillData(new int[20]));
        var levels = new int[20];
        levels[0] = 3;
        levels[6] = 4;
        levels[13] = 1;
        levels[19] = -2;
        add("skills-learned", new SkillData(levels));

        var zeros = Enumerable.Range(0, 25).Select(i => new int[20]).ToArray();
        add("stages-first-run", new StageData(zeros));
        var stages = Enumerable.Range(0, 25).Select(i => new int[20]).ToArray();
        stages[0][0] = 3;
        stages[6][19] = 2;
        stages[7] = Filled(20, 9);
        stages[11] = new int[0];
        stages[24] = Filled(33, -4);
        add("stages-other-build", new StageData(stages));

        add("quests-first-run", new QuestData(new int[60], new int[20]));
        var progress = new int[60];
        progress[41] = 1;
        var other = new int[20];
        other[13] = 1000000;
        add("quests-claimed", new QuestData(progress, other));

        add("event-quests-first-run",
            new QuestEventData(new int[10], new int[10], new int[10], new int[10], new int[10]));
        var event1 = new int[10];
        event1[7] = 1;
        add("event-quests-claimed",
            new QuestEventData(event1, new int[10], new[] { 5, -5 }, new int[10], new int[10]));

        add("rewards-first-run", new RewardData(1, 0, 0, 0, 0, 0, 0));
        add("rewards-claimed", new RewardData(2, 2, 2, 1, 0, 0, -1));

        add("codes-first-run", new CodeData(FilledTexts(20, "0"), FilledTexts(20, "0"),
                                            FilledTexts(20, "0"), FilledTexts(20, "0"),
                                            FilledTexts(20, "0")));
        var code1 = FilledTexts(20, "0");
        for (int i = 0; i < Awkward.Length; ++i) code1[i] = Awkward[i];
        var code2 = FilledTexts(20, "0");
        code2[0] = "GEMS";
        code2[1] = "GEMS";
        var code3 = FilledTexts(20, "0");
        for (int i = 3; i < 20; ++i) code3[i] = null;
        var code5 = new string[301];
        code5[300] = "0";
        add("codes-awkward", new CodeData(code1, code2, code3, new string[0], code5));

        add("consume-empty", new ConsumeData(new int[9]));
        add("consume-counted", new ConsumeData(new[] { 4, 17, 0, 0, 0, 0, 0, 0, -9 }));
        return samples;
    }
}
