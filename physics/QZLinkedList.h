#pragma once
#include <utility>

namespace QZPhysics {

template <class T>
class QZLinkedListNode {
public:
    T Value{};
    QZLinkedListNode* Previous = nullptr;
    QZLinkedListNode* Next = nullptr;
};

// A doubly linked list that keeps removed nodes in a chain of its own and reuses them, so refilling it
// allocates nothing once it has held its largest count. Sorting exchanges values; nodes never move.
template <class T>
class QZLinkedList {
public:
    using Node = QZLinkedListNode<T>;

    QZLinkedList() = default;
    QZLinkedList(const QZLinkedList&) = delete;
    QZLinkedList& operator=(const QZLinkedList&) = delete;
    ~QZLinkedList() {
        FreeChain(firstNode, &Node::Next);
        FreeChain(lastBufferedNode, &Node::Previous);
    }

    Node* First() const { return firstNode; }
    Node* Last() const { return lastNode; }
    int Count() const { return count; }
    // Tail of the recycled chain, which is linked backwards through Previous.
    Node* Buffer() const { return lastBufferedNode; }
    // Work counter of the last whole-list sort; it wraps around like the 32-bit counter it is.
    int sortIterations = 0;

    // A node carrying the value, recycled when possible; its links are for the caller to set.
    Node* GetNode(const T& value) {
        Node* node = lastBufferedNode;
        if (node) {
            lastBufferedNode = node->Previous;
            if (lastBufferedNode) lastBufferedNode->Next = nullptr;
        } else {
            node = new Node();
        }
        node->Value = value;
        return node;
    }

    static void AddNodeToEnd(Node*& tail, Node* node) {
        node->Previous = tail;
        node->Next = nullptr;
        if (tail) tail->Next = node;
        tail = node;
    }

    static void AddNodeToStart(Node*& head, Node* node) {
        node->Previous = nullptr;
        node->Next = head;
        if (head) head->Previous = node;
        head = node;
    }

    void AddLast(const T& value) {
        Node* node = GetNode(value);
        AddNodeToEnd(lastNode, node);
        if (!node->Previous) firstNode = node;
        ++count;
    }

    void AddFirst(const T& value) {
        Node* node = GetNode(value);
        AddNodeToStart(firstNode, node);
        if (!node->Next) lastNode = node;
        ++count;
    }

    // The node must be in this list. Its own links are left as they were.
    Node* RemoveAndDetachNode(Node* node) {
        if (node->Previous) node->Previous->Next = node->Next;
        if (node->Next) node->Next->Previous = node->Previous;
        if (firstNode == node) firstNode = node->Next;
        if (lastNode == node) lastNode = node->Previous;
        --count;
        return node;
    }

    // The node joins the recycled chain, so its Next becomes none: walkers read Next first.
    void Remove(Node* node) { AddNodeToEnd(lastBufferedNode, RemoveAndDetachNode(node)); }

    void Clear() {
        for (Node* node = firstNode; node;) {
            Node* next = node->Next;
            AddNodeToEnd(lastBufferedNode, node);
            node = next;
        }
        firstNode = lastNode = nullptr;
        count = 0;
    }

    static void SwapValue(Node* a, Node* b) { std::swap(a->Value, b->Value); }

    // Lomuto partition of l..h around h's value; returns the node that then holds the pivot.
    template <class Comparer>
    Node* Partition(Node* l, Node* h, const Comparer& comparer) {
        int unused = 0;
        return Partition(l, h, comparer, unused);
    }

    template <class Comparer>
    void QuickSort(Node* first, Node* last, const Comparer& comparer) {
        int length = SpanLength(first, last);
        if (length > 0) QuickSortSpan(first, last, length, comparer);
    }

    template <class Comparer>
    void QuickSort(const Comparer& comparer) {
        sortIterations = 0;
        QuickSort(firstNode, lastNode, comparer);
    }

    template <class Comparer>
    void InsertionSort(const Comparer& comparer) {
        if (!firstNode) return;
        sortIterations = 0;
        for (Node* p = firstNode; p;) {
            Node* next = p->Next;
            for (Node* q = p->Previous; q; q = q->Previous) {
                if (comparer.Compare(q->Value, q->Next->Value) <= 0) break;
                SwapValue(q, q->Next);
                CountIteration();
            }
            CountIteration();
            p = next;
        }
    }

private:
    void CountIteration() { sortIterations = static_cast<int>(static_cast<unsigned>(sortIterations) + 1u); }

    template <class Comparer>
    Node* Partition(Node* l, Node* h, const Comparer& comparer, int& below) {
        const T pivot = h->Value;
        Node* i = l->Previous;
        below = 0;
        CountIteration();
        for (Node* j = l; j != h; j = j->Next) {
            CountIteration();
            if (comparer.Compare(j->Value, pivot) <= 0) {
                i = i ? i->Next : l;
                SwapValue(i, j);
                ++below;
            }
        }
        i = i ? i->Next : l;
        SwapValue(i, h);
        return i;
    }

    // Number of nodes from first to last, or 0 when last cannot be reached from first.
    static int SpanLength(Node* first, Node* last) {
        if (!first || !last) return 0;
        int length = 1;
        for (Node* n = first; n != last; n = n->Next, ++length)
            if (!n) return 0;
        return length;
    }

    // The partitions are independent, so sorting the smaller one by recursion and the larger one in the
    // loop gives the same values and counts as the plain recursion, with a depth of at most log2(n).
    template <class Comparer>
    void QuickSortSpan(Node* l, Node* h, int length, const Comparer& comparer) {
        while (length > 1) {
            int below = 0;
            Node* pivot = Partition(l, h, comparer, below);
            int above = length - below - 1;
            if (below < above) {
                if (below > 1) QuickSortSpan(l, pivot->Previous, below, comparer);
                l = pivot->Next;
                length = above;
            } else {
                if (above > 1) QuickSortSpan(pivot->Next, h, above, comparer);
                h = pivot->Previous;
                length = below;
            }
        }
    }

    template <class Link>
    static void FreeChain(Node* node, Link link) {
        while (node) {
            Node* next = node->*link;
            delete node;
            node = next;
        }
    }

    Node* firstNode = nullptr;
    Node* lastNode = nullptr;
    int count = 0;
    Node* lastBufferedNode = nullptr;
};

}  // namespace QZPhysics
