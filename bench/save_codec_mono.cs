// Times the other runtime's binary formatter on a save file: SaveCodecMono FILE ITERATIONS
// prints "encode_ns=N decode_ns=N", the time of one serialisation and one deserialisation of
// the record the file holds: after a warm-up, the mean of the fastest of five batches.
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveCodecMono {
    public static int Main(string[] args) {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: FILE ITERATIONS");
            return 2;
        }
        var bytes = File.ReadAllBytes(args[0]);
        int iterations = int.Parse(args[1]);
        var formatter = new BinaryFormatter();
        object record = null;
        for (int i = 0; i < 20; ++i) {
            record = formatter.Deserialize(new MemoryStream(bytes));
            formatter.Serialize(new MemoryStream(), record);
        }

        double decode = double.MaxValue;
        double encode = double.MaxValue;
        for (int batch = 0; batch < 5; ++batch) {
            var clock = Stopwatch.StartNew();
            for (int i = 0; i < iterations; ++i) {
                record = formatter.Deserialize(new MemoryStream(bytes));
            }
            decode = Math.Min(decode, clock.Elapsed.TotalMilliseconds * 1e6 / iterations);

            clock.Restart();
            for (int i = 0; i < iterations; ++i) formatter.Serialize(new MemoryStream(), record);
            encode = Math.Min(encode, clock.Elapsed.TotalMilliseconds * 1e6 / iterations);
        }

        Console.WriteLine("encode_ns={0} decode_ns={1}", (long)encode, (long)decode);
        return 0;
    }
}
