// The program each game library is linked into whole, to show that what it names is all it uses.
int main() {
    return 0;
}
